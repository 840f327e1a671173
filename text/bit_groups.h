#pragma once

#include <cstdint>
#include <string>

namespace text {

// The eight bits of a byte, bit 7 first, "1" for a set bit, in two groups of four: "0101 0000".
std::string bitGroups(uint8_t byte);

}  // namespace text
