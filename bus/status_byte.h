#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "gpib/status_bits.h"

namespace bus {

// The named bits of a serial poll's status byte, by name, highest first.
struct StatusByteBit {
    int mask;
    std::string_view name;
};

inline constexpr std::array<StatusByteBit, 3> kStatusByteBits{{
    {gpib::stb::RQS, "RQS"},
    {gpib::stb::ESB, "ESB"},
    {gpib::stb::MAV, "MAV"},
}};

// The names of the named bits that are set, highest first, each after one blank: " RQS MAV".
std::string statusByteNames(uint8_t statusByte);
// The byte in decimal, in hexadecimal as the status text writes it, its bits and the names of
// those set: "80 (&H50) 0101 0000 RQS MAV".
std::string statusByteText(uint8_t statusByte);

}  // namespace bus
