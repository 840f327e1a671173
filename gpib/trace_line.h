#pragma once

#include <cstddef>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "gpib/call_record.h"

namespace gpib {

// One call as a trace shows it: its number in the trace, when it started and how long it took (in
// microseconds, from the start of the trace), the thread that made it (1 for the first thread to
// make a call, 2 for the next ...), and its record.
struct TracedCall {
    long sequence = 0;
    long long startMicroseconds = 0;
    long long durationMicroseconds = 0;
    int thread = 0;
    CallRecord record;

    friend bool operator==(const TracedCall&, const TracedCall&) = default;
};

// Which part of a call callText writes.
enum class CallTextPart {
    whole,  // what it was asked, stored, delivered and returned, and its status
    asked,  // what it was asked only
};

// A record as the call is written, its arguments in the call's order: the bytes moved or the name
// quoted in the buffer's place, what it stored in its variable's place (ibln's listener flag),
// address lists in brackets; then what it returned, and its status, e.g.
//   ibrd(16, "5\r\n", 100) = 8448 ibsta=0x2100 iberr=0 ibcntl=3
// What it was asked alone leaves out what it stored, delivered and returned, e.g.
//   ibwrt(16, ":INPUT? BYTE0", 13)
std::string callText(const CallRecord& record, CallTextPart part = CallTextPart::whole);

// A traced call as one line (without its line end): number, start, duration and thread, then the
// call's text, e.g.
//   12 t=1534us d=3us thread=1 ibrd(16, "5\r\n", 100) = 8448 ibsta=0x2100 iberr=0 ibcntl=3
std::string traceLine(const TracedCall& call);

// The most bytes of one call a trace shows: far more than a call of either panel moves (a command
// or a reply of an instrument), and what bounds the length of every trace line.
constexpr std::size_t kMostTracedBytes = std::size_t{1} << 20;
// The longest line traceLine writes: the bytes, each at most four characters (\xHH) within their
// quotes, two address lists of numbers at most 6 characters and their separators, and the other
// fields, each number at its widest, in well under 512 characters.
constexpr std::size_t kLongestTraceLine =
    4 * kMostTracedBytes + 2 + 2 * 8 * kMostListedAddresses + 512;

// A trace's lines that are not calls, such as its first, begin with this.
constexpr char kTraceCommentMark = '#';

// The traced call of a line that traceLine wrote; nullopt for any other line.
std::optional<TracedCall> parseTraceLine(std::string_view line);

// A trace line's fields before its call's text, and where that text begins in the line.
struct TraceLineHead {
    long sequence = 0;
    long long startMicroseconds = 0;
    long long durationMicroseconds = 0;
    int thread = 0;
    std::size_t callAt = 0;
};

// The fields before the call's text as traceLine writes them; nullopt for a line that does not
// begin so. A line is one that parseTraceLine reads when its head is read and the rest of it is a
// call's text.
std::optional<TraceLineHead> readTraceLineHead(std::string_view line);
// Whether text is a call's text as callText writes it whole; checked without storing anything.
bool isCallText(std::string_view text);

// Writes the record's text, so that a test's failure shows the call readably.
std::ostream& operator<<(std::ostream& out, const CallRecord& record);

}  // namespace gpib
