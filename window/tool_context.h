#pragma once

#include <QString>

#include <cstdint>
#include <functional>

#include "bus/mgpni.h"
#include "window/bus_turn.h"
#include "window/connection.h"
#include "window/plain_text_log_box.h"
#include "window/save_file.h"

// What a tool window needs of the panel to talk to the bus as a press does: the bus layer, the
// connection procedure, the log pane, the addresses the modules' lists have selected, whether the
// panel is still open, and how an action's end is said.
struct ToolContext {
    bus::MGPNI& bus;
    Connection& connection;
    PlainTextLogBox& pane;
    BusTurn& turn;  // held for as long as the tool talks to the bus
    std::function<int16_t()> zaqAddress;
    std::function<int16_t()> xdpAddress;
    // False once the panel has closed and taken the bus offline: no action may bring it back.
    std::function<bool()> panelOpen;
    // Says that an action is over, once its log is in the pane and the busy cursor is gone, as
    // the end of a button's press is said (the log kept, the driver's box, a replay's departures).
    std::function<void()> actionEnded;
    // The files the run goes on writing, which a tool's save must not replace.
    RunFiles runFiles;

    // The address line's label for an address: the module's whose list has it selected, else a
    // device's.
    QString addressLabel(int16_t address) const;
};
