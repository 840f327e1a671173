/*
 * Turns a string of decimal digits into an int, or nullopt.
 */
#include "text/digits.h"

#include <algorithm>
#include <charconv>

namespace text {

std::optional<int> parseDigits(std::string_view text) {
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    // std::from_chars would accept a leading minus, so this check is what refuses "-5".
    if (text.empty() || !std::all_of(text.begin(), text.end(), isDigit)) return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace text
