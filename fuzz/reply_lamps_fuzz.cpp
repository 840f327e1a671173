// Takes arbitrary bytes as an instrument's reply and runs the chain that turns it into a row of
// lamps: the decimal reading with blanks, tabs, CR and LF around the number, the rounding to a
// 32-bit integer with ties to even, and the lamp bit rule. Both readings of the panel are run: the
// whole reply (a status read) and the reply without its first two characters (an input-port read).

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz/check.h"
#include "instruments/reads.h"
#include "numbers/numbers.h"

namespace {

using instruments::Quantity;

// The lamps the reply lights; empty when its number is not read or does not fit 32 bits.
std::optional<std::array<bool, 8>> lampsFor(Quantity quantity, std::string_view reply) {
    const std::optional<int32_t> value = instruments::replyNumber(quantity, reply);
    if (!value) return std::nullopt;
    return lampBits(*value);
}

// Sign and up to nine digits with nothing else: a number whose value plain arithmetic gives.
std::optional<int32_t> plainInteger(std::string_view text) {
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    if (text.empty() || text.size() > 9) return std::nullopt;
    int32_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return negative ? -value : value;
}

void checkChain(Quantity quantity, std::string_view reply) {
    const std::optional<std::array<bool, 8>> lamps = lampsFor(quantity, reply);
    const std::size_t skipped =
        std::min(instruments::queryFor(quantity).skippedCharacters, reply.size());
    const std::string_view numberText = reply.substr(skipped);

    // Line ends and blanks around the number change nothing.
    const std::string padded =
        std::string(reply.substr(0, skipped)) + " \t" + std::string(numberText) + "\r\n";
    check(lampsFor(quantity, padded) == lamps,
          "blanks, tabs, CR and LF around the number are ignored");

    const auto first = numberText.find_first_not_of(kReplyBlanks);
    if (first == std::string_view::npos) {
        check(!lamps, "a reply of blanks only has no number");
        return;
    }
    const std::string_view core =
        numberText.substr(first, numberText.find_last_not_of(kReplyBlanks) - first + 1);
    const std::optional<int32_t> plain = plainInteger(core);
    if (!plain) return;
    check(lamps.has_value(), "a plain integer is read");
    for (int k = 0; k < 8; ++k) {
        const bool expected = *plain >= 0 && ((*plain >> k) & 1) != 0;
        check((*lamps)[static_cast<std::size_t>(k)] == expected,
              "lamp k shows bit k of the reply's number");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view reply(reinterpret_cast<const char*>(data),
                                 std::min(size, std::size_t{instruments::kReplyRoom}));
    checkChain(Quantity::Status, reply);
    checkChain(Quantity::InputPort, reply);
    return 0;
}
