/*
 * Turns a scan's result into a message box and the operator's click into an offer. The text and
 * the offers are worked out separately, but from the same scan and modules and with the same test
 * for an answering address, so they agree. The box changes no selection itself; the choice goes
 * back to the caller.
 */
#include "window/device_scan_box.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>

#include <algorithm>
#include <map>

#include "gpib/driver.h"

namespace {

// The box's texts, in the translation's context DeviceScanBox.
struct Texts {
    // Gives tr() to a struct that is no QObject.
    Q_DECLARE_TR_FUNCTIONS(DeviceScanBox)
};

// The scan starts at address 1, so a module with 0 or -1 selected counts as not answering.
bool answered(const DeviceScan& scan, int address) {
    return std::find(scan.listeners.begin(), scan.listeners.end(), address) != scan.listeners.end();
}

QString foundText(const DeviceScan& scan, const std::vector<ScannedModule>& modules) {
    QStringList lines;
    for (const ScannedModule& module : modules)
        lines << (answered(scan, module.selected)
                      ? Texts::tr("The %1's selected address %2 answered.")
                      : Texts::tr("The %1's selected address %2 did not answer."))
                     .arg(module.name)
                     .arg(module.selected);
    if (scan.listeners.empty()) {
        lines << Texts::tr("No listener answers at addresses %1 to %2.")
                     .arg(kFirstScannedAddress)
                     .arg(gpib::kHighestAddress);
        return lines.join(QLatin1Char('\n'));
    }
    lines << Texts::tr("A listener answers at these addresses:");
    for (const int address : scan.listeners) {
        QString line = Texts::tr("Address %1").arg(address);
        for (const ScannedModule& module : modules)
            if (address == module.selected)
                line += Texts::tr(" (selected for the %1)").arg(module.name);
        lines << line;
    }
    return lines.join(QLatin1Char('\n'));
}

}  // namespace

// For modules at 3 and 5 with listeners at 5 and 9, the first module is offered 9 but not 5, which
// is the second's, and the second, having answered, is offered nothing. With only 9 listening,
// both are offered 9. A failed scan offers nothing, whatever its listeners hold.
std::vector<ScanOffer> scanOffers(const DeviceScan& scan,
                                  const std::vector<ScannedModule>& modules) {
    std::vector<ScanOffer> offers;
    if (scan.outcome != DeviceScan::Outcome::scanned) return offers;
    for (std::size_t index = 0; index < modules.size(); ++index) {
        if (answered(scan, modules[index].selected)) continue;
        for (const int address : scan.listeners) {
            const bool anothersSelection =
                std::any_of(modules.begin(), modules.end(), [&](const ScannedModule& other) {
                    return &other != &modules[index] && other.selected == address;
                });
            if (!anothersSelection) offers.push_back({index, address});
        }
    }
    return offers;
}

std::optional<ScanOffer> showDeviceScan(QWidget* parent, const DeviceScan& scan,
                                        const std::vector<ScannedModule>& modules) {
    QMessageBox box(parent);
    box.setObjectName(QStringLiteral("DeviceScanBox"));
    box.setWindowTitle(Texts::tr("Find Instruments"));
    box.setTextFormat(Qt::PlainText);
    switch (scan.outcome) {
        case DeviceScan::Outcome::scanned:
            box.setIcon(QMessageBox::Information);
            box.setText(foundText(scan, modules));
            break;
        case DeviceScan::Outcome::driverLacksCall:
            box.setIcon(QMessageBox::Warning);
            box.setText(Texts::tr(
                "The driver library has no ibln, so it cannot tell which addresses answer."));
            break;
        case DeviceScan::Outcome::failed:
            box.setIcon(QMessageBox::Warning);
            box.setText(scan.failure);
            break;
    }
    // Keyed by the button, so that the click leads straight to its offer. The box owns the
    // buttons, and the map is used only while the box exists.
    std::map<QAbstractButton*, ScanOffer> offered;
    for (const ScanOffer& offer : scanOffers(scan, modules))
        offered[box.addButton(Texts::tr("Use address %1 for the %2")
                                  .arg(offer.address)
                                  .arg(modules[offer.module].name),
                              QMessageBox::AcceptRole)] = offer;
    // Close is the default, so Return alone chooses no offer. It is not in the map, so clicking
    // it, or leaving with Escape, returns nullopt.
    box.setDefaultButton(box.addButton(QMessageBox::Close));
    box.exec();
    const auto chosen = offered.find(box.clickedButton());
    if (chosen == offered.end()) return std::nullopt;
    return chosen->second;
}
