#include "sim/trace.h"

#include <cstdio>
#include <ostream>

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

std::string traceLine(const CallRecord& record) {
    const bool movesBytes = record.call == gpib::Call::ibwrt || record.call == gpib::Call::ibrd;
    std::string line(gpib::callName(record.call));
    line += '(';
    for (std::size_t i = 0; i < record.arguments.size(); ++i) {
        if (i > 0) line += ", ";
        if (i == 1 && movesBytes) line += quoteBytes(record.bytes) + ", ";
        line += std::to_string(record.arguments[i]);
    }
    char tail[96];
    std::snprintf(tail, sizeof tail, ") = %d ibsta=0x%04X iberr=%d ibcntl=%ld", record.returned,
                  static_cast<unsigned>(record.status.ibsta), record.status.iberr,
                  record.status.ibcntl);
    return line + tail;
}

std::ostream& operator<<(std::ostream& out, const CallRecord& record) {
    return out << traceLine(record);
}

}  // namespace sim
