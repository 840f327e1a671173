#include "gpib/trace_line.h"

#include <charconv>
#include <cstdio>
#include <ostream>

#include "text/quote_bytes.h"

namespace gpib {

namespace {

bool movesBytes(Call call) {
    return callRow(call).bytes != Bytes::none;
}

// Reads a decimal integer (with an optional minus sign) at text[at], moving `at` past it.
template <typename Integer>
std::optional<Integer> readNumber(std::string_view text, std::size_t& at, int base = 10) {
    Integer value{};
    const char* begin = text.data() + at;
    const auto [end, error] = std::from_chars(begin, text.data() + text.size(), value, base);
    if (error != std::errc{} || end == begin) return std::nullopt;
    at += static_cast<std::size_t>(end - begin);
    return value;
}

// Skips `expected` at text[at], moving `at` past it; false when the text does not hold it there.
bool skip(std::string_view text, std::size_t& at, std::string_view expected) {
    if (text.substr(at, expected.size()) != expected) return false;
    at += expected.size();
    return true;
}

// Reads the fields of a line loosely; parseTraceLine then holds the line against what traceLine
// writes for them.
std::optional<TracedCall> readFields(std::string_view line) {
    TracedCall traced;
    std::size_t at = 0;
    const auto sequence = readNumber<long>(line, at);
    if (!sequence || !skip(line, at, " t=")) return std::nullopt;
    const auto start = readNumber<long long>(line, at);
    if (!start || !skip(line, at, "us d=")) return std::nullopt;
    const auto duration = readNumber<long long>(line, at);
    if (!duration || !skip(line, at, "us thread=")) return std::nullopt;
    const auto thread = readNumber<int>(line, at);
    if (!thread || !skip(line, at, " ")) return std::nullopt;
    traced.sequence = *sequence;
    traced.startMicroseconds = *start;
    traced.durationMicroseconds = *duration;
    traced.thread = *thread;

    const std::size_t open = line.find('(', at);
    if (open == std::string_view::npos) return std::nullopt;
    const std::optional<Call> call = callNamed(line.substr(at, open - at));
    if (!call) return std::nullopt;
    CallRecord& record = traced.record;
    record.call = *call;
    at = open + 1;
    const std::size_t count = callRow(*call).integers;
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0 && !skip(line, at, ", ")) return std::nullopt;
        if (i == 1 && movesBytes(*call)) {
            std::optional<text::Unquoted> bytes = text::unquoteBytes(line, at);
            if (!bytes || !skip(line, bytes->end, ", ")) return std::nullopt;
            record.bytes = std::move(bytes->bytes);
            at = bytes->end;
        }
        const auto argument = readNumber<long>(line, at);
        if (!argument) return std::nullopt;
        record.arguments.push_back(*argument);
    }
    if (!skip(line, at, ") = ")) return std::nullopt;
    const auto returned = readNumber<int>(line, at);
    if (!returned || !skip(line, at, " ibsta=0x")) return std::nullopt;
    const auto ibsta = readNumber<unsigned>(line, at, 16);
    if (!ibsta || !skip(line, at, " iberr=")) return std::nullopt;
    const auto iberr = readNumber<int>(line, at);
    if (!iberr || !skip(line, at, " ibcntl=")) return std::nullopt;
    const auto ibcntl = readNumber<long>(line, at);
    if (!ibcntl || at != line.size()) return std::nullopt;
    record.returned = *returned;
    record.status = {static_cast<int>(*ibsta), *iberr, *ibcntl};
    return traced;
}

}  // namespace

std::string callText(const CallRecord& record) {
    std::string text(callName(record.call));
    text += '(';
    for (std::size_t i = 0; i < record.arguments.size(); ++i) {
        if (i > 0) text += ", ";
        if (i == 1 && movesBytes(record.call)) text += text::quoteBytes(record.bytes) + ", ";
        text += std::to_string(record.arguments[i]);
    }
    char tail[96];
    std::snprintf(tail, sizeof tail, ") = %d ibsta=0x%04X iberr=%d ibcntl=%ld", record.returned,
                  static_cast<unsigned>(record.status.ibsta), record.status.iberr,
                  record.status.ibcntl);
    return text + tail;
}

std::string traceLine(const TracedCall& call) {
    return std::to_string(call.sequence) + " t=" + std::to_string(call.startMicroseconds) +
           "us d=" + std::to_string(call.durationMicroseconds) +
           "us thread=" + std::to_string(call.thread) + ' ' + callText(call.record);
}

std::optional<TracedCall> parseTraceLine(std::string_view line) {
    std::optional<TracedCall> traced = readFields(line);
    // Only the one spelling of each field is a trace line: no sign, leading zero, lower-case hex
    // digit or escape that traceLine would not write.
    if (!traced || traceLine(*traced) != line) return std::nullopt;
    return traced;
}

std::ostream& operator<<(std::ostream& out, const CallRecord& record) {
    return out << callText(record);
}

}  // namespace gpib
