#pragma once

#include <optional>
#include <string_view>

namespace sim {

// Removes prefix from the front of text when text starts with it.
bool takePrefix(std::string_view& text, std::string_view prefix);

// A non-empty run of decimal digits and nothing else, as a number that fits an int.
std::optional<int> parseDigits(std::string_view text);

}  // namespace sim
