#pragma once

#include <QString>

#include <cstdint>

#include "window/busy_cursor.h"
#include "window/connection.h"
#include "window/plain_text_log_box.h"

// The words that end a transfer's line in the log. An empty success word leaves a successful
// transfer out of the log altogether: neither its status text nor a word is logged.
struct OutcomeWords {
    QString succeeded;
    QString failed;
};

// One press of an action button. For as long as it lives the busy cursor shows and the log's
// appends reach the pane as one edit. It begins by logging the address lines and running DevOpen
// for the address that the entry of the instrument's address list shows.
//
// A failed transfer ends the press without DevClose: the bus stays online, as the failure left it,
// for the operator to see, and nothing is retried; the next press's GpInit first takes everything
// offline, and so does closing the window.
class Press {
public:
    Press(Connection& connection, PlainTextLogBox& pane, const QString& model,
          const QString& addressText);
    Press(const Press&) = delete;
    Press& operator=(const Press&) = delete;

    // Whether DevOpen succeeded; when it did not, DevOpen has logged why and the press ends.
    bool opened() const { return opened_; }
    // The address that DevOpen stored, the one every transfer of the press goes to.
    int16_t target() const { return connection_.DevList[0]; }

    void log(const QString& text) { connection_.log(text); }
    // Ends a transfer's line: `lead` and the status text, then the result word and CR LF, each one
    // append. Returns whether the transfer failed.
    bool logOutcome(uint16_t status, const OutcomeWords& words, const QString& lead = {});
    void DevClose() { connection_.DevClose(); }

private:
    // Destroyed in reverse: the pane gets the press's appends before the cursor returns.
    const BusyCursor busy_;
    const PlainTextLogBox::Batch oneEdit_;
    Connection& connection_;
    bool opened_ = false;
};
