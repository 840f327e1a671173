#include <QAction>
#include <QComboBox>

#include <optional>

#include "window/beside_window.h"
#include "window/command_console.h"
#include "window/device_scan.h"
#include "window/device_scan_box.h"
#include "window/log_texts.h"
#include "window/zaq415xdp926.h"

void ZAQ415XDP926::connectTools() {
    connect(mnuScan, &QAction::triggered, this, &ZAQ415XDP926::searchForInstruments);
    connect(mnuConsole, &QAction::triggered, this, &ZAQ415XDP926::showCommandConsole);
}

ToolContext ZAQ415XDP926::toolContext() {
    return {bus_,
            *connection_,
            *logBox_,
            busTurn_,
            [this] { return entryAddress(Combo3->currentText()); },
            [this] { return entryAddress(Combo4->currentText()); },
            [this] { return !unloaded_; },
            [this] { emit pressEnded(); },
            runFiles_};
}

void ZAQ415XDP926::searchForInstruments() {
    const ToolContext tool = toolContext();
    const DeviceScan scan = scanDevices(tool);
    pressFailureShown_ = false;
    tool.actionEnded();
    // One box for one failure: one said after the press (no driver) is not said again.
    if (scan.outcome == DeviceScan::Outcome::failed && pressFailureShown_) return;
    QComboBox* const lists[] = {Combo3, Combo4};
    // Each module named as its address line names it.
    const std::optional<ScanOffer> chosen =
        showDeviceScan(this, scan,
                       {{logtext::kZaqAddressLabel.section(u' ', 0, 0), tool.zaqAddress()},
                        {logtext::kXdpAddressLabel.section(u' ', 0, 0), tool.xdpAddress()}});
    // The address lists hold 0 to 30 in order: an address is its entry's index.
    if (chosen) lists[chosen->module]->setCurrentIndex(chosen->address);
}

void ZAQ415XDP926::showCommandConsole() {
    if (!console_) console_ = new CommandConsole(toolContext(), this);
    if (!console_->isVisible()) placeBeside(*console_, *this);
    console_->show();
    console_->raise();
    console_->activateWindow();
}
