#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

// The two queries that both instruments answer with one number, how that number is read from the
// reply, and which row of lamps shows each of the four reads.
namespace instruments {

// The panel's rows of eight lamps, by what each shows, in the order of their lamps' numbers.
enum class LampRow { ZaqStatus, ZaqInput, XdpStatus, XdpInput, OutputByte };

// What a read asks an instrument for.
enum class Quantity { Status, InputPort };

// A query, and where the number stands in its reply.
struct Query {
    std::string_view text;
    std::size_t skippedCharacters;  // characters of the reply before its number
};

// The status reply is the number; the input-port reply is two characters, then the number.
constexpr Query queryFor(Quantity quantity) {
    return quantity == Quantity::Status ? Query{":STAT:EXT:COND?", 0} : Query{":INPUT? BYTE0", 2};
}

// The most bytes that one read of a reply takes.
inline constexpr int32_t kReplyRoom = 100;

// The number in a reply to the query for `quantity`: the reply without its skipped characters,
// read as a decimal integer with blanks, tabs, CR and LF around it, a fraction rounded to the
// nearest integer with a tie going to the even one. Empty when it holds no number or one that does
// not fit 32 bits.
std::optional<int32_t> replyNumber(Quantity quantity, std::string_view reply);

// One of the four reads: what it asks for, and the row that shows the number.
struct ByteRead {
    Quantity quantity;
    LampRow row;
};
inline constexpr ByteRead kZaqStatusRead{Quantity::Status, LampRow::ZaqStatus};
inline constexpr ByteRead kZaqInputRead{Quantity::InputPort, LampRow::ZaqInput};
inline constexpr ByteRead kXdpStatusRead{Quantity::Status, LampRow::XdpStatus};
inline constexpr ByteRead kXdpInputRead{Quantity::InputPort, LampRow::XdpInput};

}  // namespace instruments
