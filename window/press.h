#pragma once

#include <QString>

#include <cstdint>

#include "window/bus_turn.h"
#include "window/busy_cursor.h"
#include "window/connection.h"
#include "window/plain_text_log_box.h"

// The words that end a transfer's line in the log. An empty success word leaves a successful
// transfer out of the log altogether: neither its status text nor a word is logged.
struct OutcomeWords {
    QString succeeded;
    QString failed;
};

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
    // The address that DevOpen stored, the one every transfer of the cycle goes to.
    int16_t target() const { return connection_.DevList[0]; }

    void log(const QString& text) { connection_.log(text); }
    // Ends a transfer's line: `lead` and the status text, then the result word and CR LF, each one
    // append. Returns whether the transfer failed.
    bool logOutcome(uint16_t status, const OutcomeWords& words, const QString& lead = {});
    void DevClose() { connection_.DevClose(); }

private:
    Connection& connection_;
    bool opened_ = false;
};

// What a press holds for as long as it lives: the bus's turn, the busy cursor, and the log's
// appends reaching the pane as one edit.
class PressScope {
protected:
    PressScope(PlainTextLogBox& pane, BusTurn& turn) : oneEdit_(pane), turn_(turn) {}

private:
    // Destroyed in reverse: the turn is free and the pane has the press's appends before the
    // cursor returns.
    const BusyCursor busy_;
    const PlainTextLogBox::Batch oneEdit_;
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
