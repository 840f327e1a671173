/*
 * Runs one query and its reply on a cycle the caller has opened, logging the lead of each line
 * before its transfer. Each step that gives nothing returns at once, so DevClose is reached only
 * with a number in hand.
 */
#include "window/byte_read.h"

#include <QString>

#include <string>
#include <string_view>

#include "window/log_texts.h"
#include "window/press.h"

using namespace logtext;

std::optional<int32_t> readByte(ConnectionCycle& cycle, instruments::Quantity quantity) {
    if (!cycle.opened()) return std::nullopt;
    const bool status = quantity == instruments::Quantity::Status;
    const std::string_view query = instruments::queryFor(quantity).text;

    cycle.log((status ? kStatusQueryStart : kInputQueryStart) + QString::fromLatin1(query) +
              kQuerySent + kCrLf);
    if (!cycle.write(query)) return std::nullopt;

    cycle.log(kReplyStart);
    const std::optional<std::string> reply = cycle.read(instruments::kReplyRoom);
    if (!reply) return std::nullopt;

    // One character per received byte, whatever the byte: the log shows the reply as it came.
    cycle.log((status ? kStatusReply : kInputReply) + QString::fromLatin1(*reply) + kBracketClose +
              kCrLf);

    const std::optional<int32_t> value = instruments::replyNumber(quantity, *reply);
    // The read itself succeeded, so it is this line that tells the log why no number comes back.
    if (!value) {
        cycle.log(kReplyNotNumber + kCrLf);
        return std::nullopt;
    }
    cycle.DevClose();
    return value;
}
