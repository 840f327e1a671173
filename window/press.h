#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "window/bus_turn.h"
#include "window/busy_cursor.h"
#include "window/connection.h"
#include "window/plain_text_log_box.h"

// One connection cycle with one instrument, logged through its Connection. It begins by logging
// the address lines and running DevOpen for the address that the entry of the instrument's address
// list shows.
//
// A failed transfer ends the cycle without DevClose: the bus stays online, as the failure left it,
// for the operator to see, and nothing is retried; the next cycle's GpInit first takes everything
// offline, and so does closing the window.
class ConnectionCycle {
public:
    ConnectionCycle(Connection& connection, const QString& addressLabel,
                    const QString& addressText);
    ConnectionCycle(const ConnectionCycle&) = delete;
    ConnectionCycle& operator=(const ConnectionCycle&) = delete;

    // Whether DevOpen succeeded; when it did not, DevOpen has logged why and the cycle ends.
    bool opened() const { return opened_; }
    void log(const QString& text) { connection_.log(text); }
    // Writes the bytes to the target; the line ends with `lead`, the status text and `words`.
    // Whether it succeeded.
    bool write(std::string_view bytes, const OutcomeWords& words = succeededOrFailed(),
               const QString& lead = {});
    // Reads at most `room` bytes of the target's reply; nullopt when the read failed.
    std::optional<std::string> read(int32_t room);
    // The status of the cycle's last step: nullopt when the driver lacked its call.
    std::optional<uint16_t> lastStatus() const { return connection_.cycle().lastStatus(); }
    // The bus cycle, for the steps that need no words of their own.
    bus::BusCycle& bus() { return connection_.cycle(); }
    void DevClose() { connection_.DevClose(); }

private:
    Connection& connection_;
    bool opened_ = false;
};

// What a press holds for as long as it lives: the bus's turn, the busy cursor, and the log's
// appends reaching the pane as one edit.
class PressScope {
public:
    PressScope(PlainTextLogBox& pane, BusTurn& turn)
        : busy_(std::in_place), oneEdit_(std::in_place, pane), turn_(turn) {}
    // A press in the background of the operator's work, as the watch's reads are: the bus's turn
    // alone, the cursor and the pane left as they are.
    explicit PressScope(BusTurn& turn) : turn_(turn) {}
    PressScope(const PressScope&) = delete;
    PressScope& operator=(const PressScope&) = delete;

private:
    // Destroyed in reverse: the turn is free and the pane has the press's appends before the
    // cursor returns.
    const std::optional<BusyCursor> busy_;
    const std::optional<PlainTextLogBox::Batch> oneEdit_;
    const BusTurn::Hold turn_;
};

// One press of an action button: a connection cycle logged on the pane, begun once the press's
// scope holds.
class Press : private PressScope, public ConnectionCycle {
public:
    Press(Connection& connection, PlainTextLogBox& pane, BusTurn& turn, const QString& addressLabel,
          const QString& addressText)
        : PressScope(pane, turn), ConnectionCycle(connection, addressLabel, addressText) {}
};
