#pragma once

#include <optional>
#include <string_view>

namespace text {

// A non-empty run of decimal digits and nothing else, as a number that fits an int.
std::optional<int> parseDigits(std::string_view text);

}  // namespace text
