/*
 * Formats a call's record as text in two parts: the name and arguments grow in a string, then the
 * result and status are added from a fixed buffer. The stream operator writes the same text
 * without a line end.
 */
#include "sim/trace.h"

#include <cstdio>
#include <ostream>

#include "text/quote_bytes.h"

namespace sim {

std::string traceLine(const CallRecord& record) {
    const bool movesBytes = record.call == gpib::Call::ibwrt || record.call == gpib::Call::ibrd;
    std::string line(gpib::callName(record.call));
    line += '(';
    for (std::size_t i = 0; i < record.arguments.size(); ++i) {
        if (i > 0) line += ", ";
        // The bytes follow the first argument, where the driver's call has its buffer.
        if (i == 1 && movesBytes) line += text::quoteBytes(record.bytes) + ", ";
        line += std::to_string(record.arguments[i]);
    }
    // With 32-bit int and 64-bit long the longest tail is 78 characters and its terminator, so
    // nothing is cut.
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
