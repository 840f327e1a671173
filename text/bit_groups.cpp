/*
 * Builds the digits from bit 7 down; the blank follows bit 4.
 */
#include "text/bit_groups.h"

namespace text {

std::string bitGroups(uint8_t byte) {
    std::string bits;
    for (int bit = 7; bit >= 0; --bit) {
        bits += ((byte >> bit) & 1) != 0 ? '1' : '0';
        if (bit == 4) bits += ' ';
    }
    return bits;
}

}  // namespace text
