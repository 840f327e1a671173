#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <functional>

#include "bus/mgpni.h"
#include "window/log_box.h"

// The address that an entry of an address list (" 0" to " 30") shows; -1 when it shows none, which
// the bus layer refuses.
int16_t entryAddress(const QString& addressText);
// The entry of an address list that shows an address.
QString addressEntry(int address);

// The instrument's address line as the log writes it, without its line ends: its label (`model`)
// and the address that the entry of its address list shows, after one blank.
QString addressLine(const QString& model, const QString& addressText);

// Whether a status word reports a failed operation (ERR or TIMO).
inline bool statusFailed(uint16_t status) {
    return (status & bus::kFailMask) != 0;
}

// One instrument action's connection cycle: the address lines, bringing board 0 and the target
// online (DevOpen) and taking the bus offline again (DevClose), each step logged.
class Connection {
public:
    Connection(bus::MGPNI& gp, LogBox& log) : gp_(gp), log_(log) {}

    // Address list handed to GpInit: element 0 is the target, element 1 ends the list.
    std::array<int16_t, 4> DevList{};

    // Logs the instrument's address line (`model` is its label, `addressText` the entry of its
    // address list, " 0" to " 30") and the PC's.
    void LogAddresses(const QString& model, const QString& addressText);
    uint16_t DevOpen(int16_t PADRS, int16_t Tadrs);
    // The same procedure for board 0 alone, its timeout set on the board's own entry, for the
    // tools that address no one device.
    uint16_t DevOpenBoard();
    void DevClose();

    // LogAppend on the log pane, then the text to the observer; and GpStatusText as the log shows
    // it.
    void log(const QString& text);
    QString statusText() const;

    // Gets every text logged, as it is appended to the pane.
    using LogObserver = std::function<void(const QString& text)>;
    void setLogObserver(LogObserver observer) { logObserver_ = std::move(observer); }

private:
    // GpInit with DevList, the timeout on timeoutAddress's entry, interface clear; each logged.
    uint16_t open(int16_t PADRS, int16_t timeoutAddress);

    bus::MGPNI& gp_;
    LogBox& log_;
    LogObserver logObserver_;
};
