/*
 * Scans the bus within one logged cycle on board 0 and returns what came of it as a DeviceScan.
 * The outcome also decides how the cycle ends: a finished scan and a lacking driver call both
 * close it, a failed step does not.
 */
#include "window/device_scan.h"

#include <QCoreApplication>

#include "window/log_texts.h"
#include "window/press.h"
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
    const PressScope scope(tool.pane, tool.turn);
    Connection& connection = tool.connection;
    bus::BusCycle& cycle = connection.cycle();
    DeviceScan scan;

    connection.log(kCrLf + pcAddressLine() + kCrLf);
    if (statusFailed(connection.DevOpenBoard())) {
        scan.outcome = DeviceScan::Outcome::failed;
        scan.failure =
            QCoreApplication::translate("DeviceScan", "Board 0 could not be brought online: %1")
                .arg(connection.statusText());
        return scan;
    }
    connection.log(kScanStart);
    if (!cycle.findListeners(kFirstScannedAddress, gpib::kHighestAddress, scan.listeners)) {
        // No status means that the driver has no such call. That is not a failure on the bus, so
        // the board is taken offline as usual.
        if (!cycle.lastStatus()) {
            scan.outcome = DeviceScan::Outcome::driverLacksCall;
            connection.DevClose();
            return scan;
        }
        scan.outcome = DeviceScan::Outcome::failed;
        scan.failure =
            QCoreApplication::translate("DeviceScan", "Asking address %1 for a listener failed: %2")
                .arg(cycle.lastAddress())
                .arg(connection.statusText());
        return scan;
    }
    // The connection logs a listener step only when it fails, so the line begun with kScanStart is
    // ended here.
    connection.log(connection.statusText() + kDone + kCrLf);
    connection.log(kScanFound + addressListText(scan.listeners) + kCrLf);
    connection.DevClose();
    return scan;
}
