/*
 * Turns a serial poll's status byte into readable text, with statusByteText() appending the names
 * that statusByteNames() collects from the bit table.
 */
#include "bus/status_byte.h"

#include "bus/hex_text.h"
#include "text/bit_groups.h"

namespace bus {

std::string statusByteNames(uint8_t statusByte) {
    std::string names;
    // Names come out in table order; a byte with none of these bits set gives an empty string.
    for (const StatusByteBit& bit : kStatusByteBits)
        if ((statusByte & bit.mask) != 0) names += ' ' + std::string(bit.name);
    return names;
}

std::string statusByteText(uint8_t statusByte) {
    return std::to_string(statusByte) + " (" + hexText(statusByte) + ") " +
           text::bitGroups(statusByte) + statusByteNames(statusByte);
}

}  // namespace bus
