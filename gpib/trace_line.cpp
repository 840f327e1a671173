#include "gpib/trace_line.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <ostream>
#include <type_traits>

#include "text/quote_bytes.h"

namespace gpib {

namespace {

// The value of an upper-case hex digit, the only case the writer writes; -1 for any other
// character.
int upperHexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads a line's fields in the one spelling that traceLine writes for them, each checked as it is
// read: no sign, leading zero, lower-case hex digit or escape that the writer would not write.
class FieldReader {
public:
    explicit FieldReader(std::string_view line) : line_(line) {}

    // Skips `expected`, a literal; false when the line does not hold it here.
    template <std::size_t N>
    bool skip(const char (&expected)[N]) {
        constexpr std::size_t kLength = N - 1;
        if (line_.size() - at_ < kLength || std::memcmp(line_.data() + at_, expected, kLength) != 0)
            return false;
        at_ += kLength;
        return true;
    }

    // A decimal integer in range for Integer, as std::to_string writes it: a minus sign only
    // before a digit other than 0, and no leading zero.
    template <typename Integer>
    std::optional<Integer> decimal() {
        static_assert(sizeof(Integer) <= sizeof(std::uint64_t));
        // More digits than this are more than any Integer holds; as many cannot overflow 64 bits.
        constexpr std::size_t kMostDigits = std::numeric_limits<std::uint64_t>::digits10;
        const char* const end = line_.data() + line_.size();
        const char* const sign = line_.data() + at_;
        const bool negative = sign != end && *sign == '-';
        const char* const first = sign + (negative ? 1 : 0);
        const char* digit = first;
        std::uint64_t magnitude = 0;
        for (unsigned value = 0; digit != end && (value = unsigned(*digit - '0')) < 10; ++digit)
            magnitude = magnitude * 10 + value;
        const auto digits = static_cast<std::size_t>(digit - first);
        if (digits == 0 || digits > kMostDigits) return std::nullopt;
        if (*first == '0' && (digits > 1 || negative)) return std::nullopt;
        const std::uint64_t most =
            std::uint64_t(std::numeric_limits<Integer>::max()) + (negative ? 1 : 0);
        if (magnitude > most) return std::nullopt;
        at_ = static_cast<std::size_t>(digit - line_.data());
        return static_cast<Integer>(negative ? std::uint64_t(0) - magnitude : magnitude);
    }

    // An unsigned integer as "%04X" writes it: upper-case digits, at least four, a leading zero
    // only to make up four.
    std::optional<unsigned> hex() {
        constexpr std::size_t kMostDigits = 2 * sizeof(unsigned);
        std::size_t i = at_;
        unsigned value = 0;
        for (; i < line_.size() && upperHexDigit(line_[i]) >= 0; ++i) {
            if (i - at_ == kMostDigits) return std::nullopt;
            value = value * 16 + static_cast<unsigned>(upperHexDigit(line_[i]));
        }
        if (i - at_ < 4 || (i - at_ > 4 && line_[at_] == '0')) return std::nullopt;
        at_ = i;
        return value;
    }

    // Quoted bytes as quoteBytes writes them, into `bytes` unless it is null.
    bool quoted(std::string* bytes) { return text::readQuotedBytes(line_, at_, bytes); }

    // A list of decimal integers as listText writes it, into `list` unless it is null.
    bool list(std::vector<long>* list) {
        if (!skip("[")) return false;
        if (skip("]")) return true;
        do {
            const auto item = decimal<long>();
            if (!item) return false;
            if (list != nullptr) list->push_back(*item);
        } while (skip(", "));
        return skip("]");
    }

    // The call whose name stands before the next opening bracket, moving past the bracket.
    std::optional<Call> callBeforeBracket() {
        const std::size_t open = line_.find('(', at_);
        if (open == std::string_view::npos) return std::nullopt;
        const std::optional<Call> call = callNamed(line_.substr(at_, open - at_));
        at_ = open + 1;
        return call;
    }

    bool atEnd() const { return at_ == line_.size(); }
    std::size_t at() const { return at_; }

private:
    std::string_view line_;
    std::size_t at_ = 0;
};

}  // namespace

namespace {

std::string listText(const std::vector<long>& list) {
    std::string text = "[";
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i > 0) text += ", ";
        text += std::to_string(list[i]);
    }
    return text + ']';
}

// The call's name and arguments in its order; with `outcome`, what it stored and delivered in
// their places, otherwise only what it was given.
std::string argumentsText(const CallRecord& record, bool outcome) {
    const CallRow& row = callRow(record.call);
    std::string text(row.name);
    text += '(';
    std::size_t slot = 0;
    for (std::size_t i = 0; i < row.parameterCount; ++i) {
        const Parameter p = row.parameters[i];
        const bool given = p == Parameter::given || p == Parameter::handed ||
                           p == Parameter::name || p == Parameter::addressList;
        const bool integer = p == Parameter::given || detail::isStored(p);
        if (!outcome && !given) {
            if (integer) ++slot;
            continue;
        }
        if (text.back() != '(') text += ", ";
        if (integer) {
            text += slot < record.arguments.size() ? std::to_string(record.arguments[slot]) : "0";
            ++slot;
        } else if (p == Parameter::addressList) {
            text += listText(record.addresses);
        } else if (p == Parameter::shortResults || p == Parameter::addressResults) {
            text += listText(record.results);
        } else {
            text += text::quoteBytes(record.bytes);
        }
    }
    return text + ')';
}

}  // namespace

std::string callText(const CallRecord& record, CallTextPart part) {
    if (part == CallTextPart::asked) return argumentsText(record, false);
    char tail[96];
    std::snprintf(tail, sizeof tail, " = %d ibsta=0x%04X iberr=%d ibcntl=%ld", record.returned,
                  static_cast<unsigned>(record.status.ibsta), record.status.iberr,
                  record.status.ibcntl);
    return argumentsText(record, true) + tail;
}

std::string traceLine(const TracedCall& call) {
    return std::to_string(call.sequence) + " t=" + std::to_string(call.startMicroseconds) +
           "us d=" + std::to_string(call.durationMicroseconds) +
           "us thread=" + std::to_string(call.thread) + ' ' + callText(call.record);
}

std::optional<TraceLineHead> readTraceLineHead(std::string_view line) {
    FieldReader reader(line);
    const auto sequence = reader.decimal<long>();
    if (!sequence || !reader.skip(" t=")) return std::nullopt;
    const auto start = reader.decimal<long long>();
    if (!start || !reader.skip("us d=")) return std::nullopt;
    const auto duration = reader.decimal<long long>();
    if (!duration || !reader.skip("us thread=")) return std::nullopt;
    const auto thread = reader.decimal<int>();
    if (!thread || !reader.skip(" ")) return std::nullopt;
    return TraceLineHead{*sequence, *start, *duration, *thread, reader.at()};
}

namespace {

// Reads a call's text as callText writes it whole, into `record` unless it is null.
bool readCallText(std::string_view text, CallRecord* record) {
    FieldReader reader(text);
    const std::optional<Call> call = reader.callBeforeBracket();
    if (!call) return false;
    const CallRow& row = callRow(*call);
    if (record != nullptr) {
        record->call = *call;
        record->arguments.reserve(row.integers);
    }
    for (std::size_t i = 0; i < row.parameterCount; ++i) {
        if (i > 0 && !reader.skip(", ")) return false;
        const Parameter p = row.parameters[i];
        if (p == Parameter::given || detail::isStored(p)) {
            const auto argument = reader.decimal<long>();
            if (!argument) return false;
            if (record != nullptr) record->arguments.push_back(*argument);
        } else if (p == Parameter::addressList) {
            if (!reader.list(record != nullptr ? &record->addresses : nullptr)) return false;
        } else if (p == Parameter::shortResults || p == Parameter::addressResults) {
            if (!reader.list(record != nullptr ? &record->results : nullptr)) return false;
        } else if (!reader.quoted(record != nullptr ? &record->bytes : nullptr)) {
            return false;
        }
    }
    if (!reader.skip(") = ")) return false;
    const auto returned = reader.decimal<int>();
    if (!returned || !reader.skip(" ibsta=0x")) return false;
    const auto ibsta = reader.hex();
    if (!ibsta || !reader.skip(" iberr=")) return false;
    const auto iberr = reader.decimal<int>();
    if (!iberr || !reader.skip(" ibcntl=")) return false;
    const auto ibcntl = reader.decimal<long>();
    if (!ibcntl || !reader.atEnd()) return false;
    if (record != nullptr) {
        record->returned = *returned;
        record->status = {static_cast<int>(*ibsta), *iberr, *ibcntl};
    }
    return true;
}

}  // namespace

bool isCallText(std::string_view text) {
    return readCallText(text, nullptr);
}

std::optional<TracedCall> parseTraceLine(std::string_view line) {
    const std::optional<TraceLineHead> head = readTraceLineHead(line);
    if (!head) return std::nullopt;
    std::optional<TracedCall> read;
    TracedCall& traced = read.emplace();
    traced.sequence = head->sequence;
    traced.startMicroseconds = head->startMicroseconds;
    traced.durationMicroseconds = head->durationMicroseconds;
    traced.thread = head->thread;
    if (!readCallText(line.substr(head->callAt), &traced.record)) return std::nullopt;
    return read;
}

std::ostream& operator<<(std::ostream& out, const CallRecord& record) {
    return out << callText(record);
}

}  // namespace gpib
