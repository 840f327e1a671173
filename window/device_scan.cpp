#include "window/device_scan.h"

#include <QCoreApplication>

#include "gpib/calls.h"
#include "window/busy_cursor.h"
#include "window/log_texts.h"
#include "window/tool_log_texts.h"

using namespace logtext;

namespace {

QString addressListText(const std::vector<int>& addresses) {
    QStringList texts;
    for (const int address : addresses) texts << QString::number(address);
    return texts.isEmpty() ? kScanNone : texts.join(QStringLiteral(", "));
}

}  // namespace

DeviceScan scanDevices(const ToolContext& tool) {
    const BusyCursor busy;
    const PlainTextLogBox::Batch oneEdit(tool.pane);
    const BusTurn::Hold turn(tool.turn);
    Connection& connection = tool.connection;
    DeviceScan scan;

    connection.log(kCrLf + kPcAddressLabel + QStringLiteral("0") + kCrLf);
    if (statusFailed(connection.DevOpenBoard())) {
        scan.outcome = DeviceScan::Outcome::failed;
        scan.failure =
            QCoreApplication::translate("DeviceScan", "Board 0 could not be brought online: %1")
                .arg(connection.statusText());
        return scan;
    }
    connection.log(kScanStart);
    for (int address = kFirstScannedAddress; address <= gpib::kHighestAddress; ++address) {
        bool listening = false;
        const std::optional<uint16_t> status =
            tool.bus.GpFindListener(static_cast<int16_t>(address), listening);
        if (!status) {
            connection.log(kMissingCallStart + QLatin1String(gpib::callName(gpib::Call::ibln)) +
                           kMissingCallEnd + kCrLf);
            scan.outcome = DeviceScan::Outcome::driverLacksCall;
            connection.DevClose();
            return scan;
        }
        if (statusFailed(*status)) {
            scan.outcome = DeviceScan::Outcome::failed;
            scan.failure = QCoreApplication::translate(
                               "DeviceScan", "Asking address %1 for a listener failed: %2")
                               .arg(address)
                               .arg(connection.statusText());
            connection.log(connection.statusText() + kFailed + kCrLf);
            return scan;
        }
        if (listening) scan.listeners.push_back(address);
    }
    connection.log(connection.statusText() + kDone + kCrLf);
    connection.log(kScanFound + addressListText(scan.listeners) + kCrLf);
    connection.DevClose();
    return scan;
}
