#include <QAction>
#include <QComboBox>

#include "window/command_console.h"
#include "window/device_scan.h"
#include "window/device_scan_box.h"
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
            [this] { emit pressEnded(); }};
}

void ZAQ415XDP926::searchForInstruments() {
    const ToolContext tool = toolContext();
    const DeviceScan scan = scanDevices(tool);
    tool.actionEnded();
    showDeviceScan(this, scan, tool.zaqAddress(), tool.xdpAddress());
}

void ZAQ415XDP926::showCommandConsole() {
    if (!console_) console_ = new CommandConsole(toolContext(), this);
    console_->show();
    console_->raise();
    console_->activateWindow();
}
