/*
 * Formats a 16-bit number by having to_chars write hexadecimal digits, which come out in lower
 * case, and raising each to upper case.
 */
#include "bus/hex_text.h"

#include <array>
#include <cctype>
#include <charconv>

namespace bus {

std::string hexText(uint16_t value) {
    // Four digits are enough for the largest value, FFFF, so to_chars cannot run out of room.
    std::array<char, 4> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value, 16).ptr;
    std::string text = "&H";
    for (const char* digit = digits.data(); digit != end; ++digit)
        text += static_cast<char>(std::toupper(static_cast<unsigned char>(*digit)));
    return text;
}

}  // namespace bus
