#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace bus {

// The bits of a serial poll's status byte that IEEE 488.2 names.
struct StatusByteBit {
    uint8_t mask;
    std::string_view name;
};

inline constexpr std::array<StatusByteBit, 3> kStatusByteBits{{
    {0x40, "RQS"},  // requests service
    {0x20, "ESB"},  // event status
    {0x10, "MAV"},  // message available
}};

// The byte's eight bits, bit 7 first, in two groups of four: "0101 0000".
std::string statusByteBits(uint8_t statusByte);
// The names of the named bits that are set, highest first, each after one blank: " RQS MAV".
std::string statusByteNames(uint8_t statusByte);
// The byte in decimal, in hexadecimal as the status text writes it, its bits and the names of
// those set: "80 (&H50) 0101 0000 RQS MAV".
std::string statusByteText(uint8_t statusByte);

}  // namespace bus
