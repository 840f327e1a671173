/*
 * Turns the result of a scan into a message box, with an icon and a text for each outcome. A
 * completed scan lists the addresses that answered and marks those selected in the panel; a failed
 * one names the step and its status text.
 */
#include "window/device_scan_box.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QStringList>

#include "gpib/driver.h"

namespace {

QString foundText(const DeviceScan& scan, int16_t zaqAddress, int16_t xdpAddress) {
    // An empty result names the range that was asked, so the user can see which addresses were
    // covered.
    if (scan.listeners.empty())
        return QCoreApplication::translate("DeviceScanBox",
                                           "No listener answers at addresses %1 to %2.")
            .arg(kFirstScannedAddress)
            .arg(gpib::kHighestAddress);
    QStringList lines{
        QCoreApplication::translate("DeviceScanBox", "A listener answers at these addresses:")};
    for (const int address : scan.listeners) {
        QString line = QCoreApplication::translate("DeviceScanBox", "Address %1").arg(address);
        if (address == zaqAddress)
            line += QCoreApplication::translate("DeviceScanBox", " (selected for the ZAQ-415)");
        // Tested separately from the check above, so a line carries both marks when both
        // instruments are set to the same address. An address of -1 marks nothing, as scanned
        // addresses start at 1.
        if (address == xdpAddress)
            line += QCoreApplication::translate("DeviceScanBox", " (selected for the XDP-926)");
        lines << line;
    }
    return lines.join(QLatin1Char('\n'));
}

}  // namespace

void showDeviceScan(QWidget* parent, const DeviceScan& scan, int16_t zaqAddress,
                    int16_t xdpAddress) {
    QMessageBox box(parent);
    box.setObjectName(QStringLiteral("DeviceScanBox"));
    box.setWindowTitle(QCoreApplication::translate("DeviceScanBox", "Find Instruments"));
    // Keeps characters such as < in a status text from being taken as markup.
    box.setTextFormat(Qt::PlainText);
    switch (scan.outcome) {
        case DeviceScan::Outcome::scanned:
            box.setIcon(QMessageBox::Information);
            box.setText(foundText(scan, zaqAddress, xdpAddress));
            break;
        case DeviceScan::Outcome::driverLacksCall:
            box.setIcon(QMessageBox::Warning);
            box.setText(QCoreApplication::translate(
                "DeviceScanBox",
                "The driver library has no ibln, so it cannot tell which addresses answer."));
            break;
        case DeviceScan::Outcome::failed:
            box.setIcon(QMessageBox::Warning);
            // Both values go into one arg call, so a % sequence inside the first is not replaced
            // by the second.
            box.setText(QCoreApplication::translate("DeviceScanBox", "%1 failed: %2")
                            .arg(scan.failedStep, scan.statusText));
            break;
    }
    // Blocks until the box is closed but runs an event loop meanwhile, so timers can still fire;
    // scan has to stay valid only until this returns.
    box.exec();
}
