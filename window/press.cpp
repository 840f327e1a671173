/*
 * Runs one connection cycle by handing each step to the Connection and its bus cycle, which keep
 * the state between steps.
 */
#include "window/press.h"

ConnectionCycle::ConnectionCycle(Connection& connection, const QString& addressLabel,
                                 const QString& addressText)
    : connection_(connection) {
    connection_.LogAddresses(addressLabel, addressText);
    opened_ = !statusFailed(connection_.DevOpen(bus::kPcAddress, entryAddress(addressText)));
}

bool ConnectionCycle::write(std::string_view bytes, const OutcomeWords& words,
                            const QString& lead) {
    // Set before the write starts, because the words and lead apply to the next transfer.
    connection_.endNextTransferWith(words, lead);
    return connection_.cycle().write(bytes);
}

std::optional<std::string> ConnectionCycle::read(int32_t room) {
    std::string reply;
    if (!connection_.cycle().read(room, reply)) return std::nullopt;
    return reply;
}
