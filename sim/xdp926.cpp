/*
 * Parses the module's output commands and keeps their effect in one byte, which the input port
 * reads back. A refused command leaves that byte as it was.
 */
#include "sim/xdp926.h"

#include <optional>

#include "sim/text_parsing.h"
#include "text/digits.h"

namespace sim {

bool Xdp926::execute(std::string_view command) {
    if (takePrefix(command, ":OUT BYTE0,0,")) {
        const std::optional<int> value = text::parseDigits(command);
        if (!value || *value > 0xFF) return false;
        outputByte_ = *value;
        return true;
    }
    if (takePrefix(command, ":OUT LD")) return setLine(command);
    return false;
}

bool Xdp926::setLine(std::string_view arguments) {
    // "k,0,s" with k 1..8 and s 0 or 1: exactly five characters.
    if (arguments.size() != 5 || arguments.substr(1, 3) != ",0,") return false;
    const char line = arguments[0];
    const char state = arguments[4];
    if (line < '1' || line > '8' || (state != '0' && state != '1')) return false;
    // Line '1' maps to bit 0 and line '8' to bit 7: with the byte at 5, "3,0,0" clears mask 4 and
    // leaves 1.
    const int bit = 1 << (line - '1');
    outputByte_ = state == '1' ? (outputByte_ | bit) : (outputByte_ & ~bit);
    return true;
}

}  // namespace sim
