#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

#include "window/device_scan.h"

class QWidget;

// A module's address list and the address it has selected.
struct ScannedModule {
    QString name;  // ZAQ-415 or XDP-926
    int16_t selected = -1;
};

// An address that answered, offered for a module whose selected address did not answer: the
// module's index among the scanned ones, and the address.
struct ScanOffer {
    std::size_t module = 0;
    int address = 0;

    bool operator==(const ScanOffer&) const = default;
};

// What a scan offers: for each module whose selected address did not answer, each answering
// address that the other module has not selected, in ascending order.
std::vector<ScanOffer> scanOffers(const DeviceScan& scan,
                                  const std::vector<ScannedModule>& modules);

// Shows what a scan found in a box of its own: whether each module's selected address answered,
// every answering address marked with the module that has it selected, and a button for each
// offer; returns the offer the operator chose, or nullopt when the box was closed.
std::optional<ScanOffer> showDeviceScan(QWidget* parent, const DeviceScan& scan,
                                        const std::vector<ScannedModule>& modules);
