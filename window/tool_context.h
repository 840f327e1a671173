#pragma once

#include <QString>

#include <cstdint>
#include <functional>

#include "bus/mgpni.h"
#include "window/bus_turn.h"
#include "window/connection.h"
#include "window/plain_text_log_box.h"

// What a tool window needs of the panel to talk to the bus as a press does: the bus layer, the
// connection procedure, the log pane, and the addresses the modules' lists have selected.
struct ToolContext {
    bus::MGPNI& bus;
    Connection& connection;
    PlainTextLogBox& pane;
    BusTurn& turn;  // held for as long as the tool talks to the bus
    std::function<int16_t()> zaqAddress;
    std::function<int16_t()> xdpAddress;

    // The address line's label for an address: the module's whose list has it selected, else a
    // device's.
    QString addressLabel(int16_t address) const;
};
