#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sim {

// Splits an option text (as GPIB_SIM_OPTIONS holds it) into words at blanks; '...' or "..." keep
// blanks inside a word and are removed. nullopt when a quote is not closed.
std::optional<std::vector<std::string>> splitOptionWords(std::string_view text);

}  // namespace sim
