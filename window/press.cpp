/*
 * Opens one connection cycle and writes each transfer's result to the log.
 */
#include "window/press.h"

#include "window/log_texts.h"

ConnectionCycle::ConnectionCycle(Connection& connection, const QString& addressLabel,
                                 const QString& addressText)
    : connection_(connection) {
    connection_.LogAddresses(addressLabel, addressText);
    opened_ = !statusFailed(connection_.DevOpen(0, entryAddress(addressText)));
}

bool ConnectionCycle::logOutcome(uint16_t status, const OutcomeWords& words, const QString& lead) {
    const bool failed = statusFailed(status);
    // Only success can be silent: a failure is logged even when its word is empty, and still
    // returns true.
    if (!failed && words.succeeded.isEmpty()) return false;
    log(lead + connection_.statusText());
    log((failed ? words.failed : words.succeeded) + logtext::kCrLf);
    return failed;
}
