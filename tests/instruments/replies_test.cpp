// How the number of each read is taken from the instrument's reply.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "instruments/reads.h"

namespace {

using instruments::Quantity;

// The two characters are dropped before blanks are trimmed, so "\r\n7" loses its line end to the
// skip and gives 7, while "12" has nothing left to read. A fraction goes to the nearest integer
// with ties to the even one, and a value beyond 32 bits gives no number instead of a clamped one.
TEST(Replies, TheStatusIsTheWholeReplyTheInputPortFollowsTwoCharacters) {
    const struct {
        Quantity quantity;
        std::string reply;
        std::optional<int32_t> number;
    } cases[] = {
        {Quantity::Status, "5\r\n", 5},
        {Quantity::Status, "5", 5},
        {Quantity::Status, " \t+7 \r\n", 7},
        {Quantity::Status, "-1\r\n", -1},
        {Quantity::Status, "2.5\r\n", 2},
        {Quantity::Status, "3.5\r\n", 4},
        {Quantity::Status, "2147483647", 2147483647},
        {Quantity::Status, "2147483648", std::nullopt},
        {Quantity::Status, "IN5\r\n", std::nullopt},
        {Quantity::Status, "\r\n", std::nullopt},
        {Quantity::Status, "", std::nullopt},
        // The first two characters are skipped whatever they are.
        {Quantity::InputPort, "IN5\r\n", 5},
        {Quantity::InputPort, "AB255", 255},
        {Quantity::InputPort, "12", std::nullopt},
        {Quantity::InputPort, "123", 3},
        {Quantity::InputPort, "IN \t9\r\n", 9},
        {Quantity::InputPort, "\r\n7", 7},
        {Quantity::InputPort, "IN", std::nullopt},
        {Quantity::InputPort, "5", std::nullopt},
        {Quantity::InputPort, "", std::nullopt},
        {Quantity::InputPort, "INX\r\n", std::nullopt},
    };
    // Comparing optionals keeps a missing number distinct from 0. The label is needed because the
    // reply "5" stands under both quantities with different results.
    for (const auto& c : cases)
        EXPECT_EQ(instruments::replyNumber(c.quantity, c.reply), c.number)
            << (c.quantity == Quantity::Status ? "status " : "input port ") << c.reply;
}

}  // namespace
