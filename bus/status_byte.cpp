/*
 * Formats a serial poll's status byte as text, statusByteText joining the decimal and hexadecimal
 * values with what the other two functions return.
 */
#include "bus/status_byte.h"

namespace bus {

std::string statusByteBits(uint8_t statusByte) {
    std::string bits;
    for (int bit = 7; bit >= 0; --bit) {
        bits += ((statusByte >> bit) & 1) != 0 ? '1' : '0';
        if (bit == 4) bits += ' ';
    }
    return bits;
}

std::string statusByteNames(uint8_t statusByte) {
    std::string names;
    for (const StatusByteBit& bit : kStatusByteBits)
        if ((statusByte & bit.mask) != 0) names += ' ' + std::string(bit.name);
    return names;
}

std::string statusByteText(uint8_t statusByte) {
    static constexpr char kHexDigits[] = "0123456789ABCDEF";
    std::string hex;
    // The high digit is left out when zero: 0x05 gives "5", 0x50 gives "50".
    if (statusByte >= 0x10) hex += kHexDigits[statusByte >> 4];
    hex += kHexDigits[statusByte & 0x0F];
    return std::to_string(statusByte) + " (&H" + hex + ") " + statusByteBits(statusByte) +
           statusByteNames(statusByte);
}

}  // namespace bus
