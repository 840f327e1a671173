#include "sim/trace.h"

#include <cstdio>

namespace sim {

std::string quoteBytes(std::string_view bytes) {
    std::string quoted = "\"";
    for (const char c : bytes) {
        switch (c) {
            case '"':
                quoted += "\\\"";
                break;
            case '\\':
                quoted += "\\\\";
                break;
            case '\r':
                quoted += "\\r";
                break;
            case '\n':
                quoted += "\\n";
                break;
            case '\t':
                quoted += "\\t";
                break;
            default:
                if (c >= 0x20 && c <= 0x7E) {
                    quoted += c;
                } else {
                    char hex[5];
                    std::snprintf(hex, sizeof hex, "\\x%02X", static_cast<unsigned char>(c));
                    quoted += hex;
                }
        }
    }
    return quoted + "\"";
}

std::string traceLine(std::string_view call, int returned, const CallStatus& status) {
    char tail[96];
    std::snprintf(tail, sizeof tail, " = %d ibsta=0x%04X iberr=%d ibcntl=%ld", returned,
                  static_cast<unsigned>(status.ibsta), status.iberr, status.ibcntl);
    return std::string(call) + tail;
}

}  // namespace sim
