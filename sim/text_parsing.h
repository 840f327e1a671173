#pragma once

#include <string_view>

namespace sim {

// Removes prefix from the front of text when text starts with it.
bool takePrefix(std::string_view& text, std::string_view prefix);

}  // namespace sim
