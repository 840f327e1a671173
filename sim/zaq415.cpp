#include "sim/zaq415.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>

#include "sim/text_parsing.h"

namespace sim {
namespace {

struct OutputRange {
    std::string_view code;
    int lowMillivolts;
    int highMillivolts;
};

constexpr std::array<OutputRange, 6> kRanges{{
    {"P10", 0, 10240},
    {"P05", 0, 5120},
    {"B10", -10240, 10240},
    {"B05", -5120, 5120},
    {"N10", -10240, 0},
    {"N05", -5120, 0},
}};

// A plain decimal number split into its parts: optional '-', digits, optional '.' and digits.
struct Decimal {
    bool negative = false;
    std::string_view whole;
    std::string_view fraction;
};

bool allDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool allZeros(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c == '0'; });
}

std::optional<Decimal> splitDecimal(std::string_view text) {
    Decimal number;
    number.negative = takePrefix(text, "-");
    const std::size_t point = text.find('.');
    number.whole = text.substr(0, point);
    if (point != std::string_view::npos) {
        number.fraction = text.substr(point + 1);
        if (number.fraction.empty()) return std::nullopt;
    }
    if (number.whole.empty() || !allDigits(number.whole) || !allDigits(number.fraction))
        return std::nullopt;
    return number;
}

// Sign of (|number| - bound) for a bound >= 0, exactly, however many digits the number has.
int compareMagnitude(const Decimal& number, int bound) {
    std::string_view whole = number.whole;
    whole.remove_prefix(std::min(whole.find_first_not_of('0'), whole.size()));
    const std::string boundDigits = bound == 0 ? std::string() : std::to_string(bound);
    // Without leading zeros, the longer digit string is the larger number; at equal length the
    // first differing digit decides.
    if (whole.size() != boundDigits.size()) return whole.size() < boundDigits.size() ? -1 : 1;
    if (const int order = whole.compare(boundDigits); order != 0) return order < 0 ? -1 : 1;
    return allZeros(number.fraction) ? 0 : 1;
}

// Sign of (number - bound), exactly.
int compare(const Decimal& number, int bound) {
    const bool zero = allZeros(number.whole) && allZeros(number.fraction);
    if (!number.negative || zero) return bound < 0 ? 1 : compareMagnitude(number, bound);
    return bound >= 0 ? -1 : -compareMagnitude(number, -bound);
}

std::optional<int> parseChannel(std::string_view& text) {
    if (!takePrefix(text, "CH") || text.empty()) return std::nullopt;
    const char digit = text.front();
    text.remove_prefix(1);
    if (digit != '0' && digit != '1') return std::nullopt;
    return digit - '0';
}

}  // namespace

std::string_view Zaq415::rangeCode(int channel) const {
    return kRanges[channels_.at(static_cast<std::size_t>(channel)).range].code;
}

double Zaq415::outputMillivolts(int channel) const {
    return channels_.at(static_cast<std::size_t>(channel)).millivolts;
}

bool Zaq415::execute(std::string_view command) {
    if (takePrefix(command, ":CONF:OUT ")) return configure(command);
    if (takePrefix(command, ":OUT ")) return output(command);
    return false;
}

bool Zaq415::configure(std::string_view arguments) {
    const std::optional<int> channel = parseChannel(arguments);
    if (!channel || !takePrefix(arguments, ",")) return false;
    const std::size_t comma = arguments.find(',');
    if (comma == std::string_view::npos || arguments.substr(comma) != ",V11") return false;
    const std::string_view code = arguments.substr(0, comma);
    const auto range = std::find_if(kRanges.begin(), kRanges.end(),
                                    [code](const OutputRange& r) { return r.code == code; });
    if (range == kRanges.end()) return false;
    channels_[static_cast<std::size_t>(*channel)].range =
        static_cast<std::size_t>(range - kRanges.begin());
    return true;
}

bool Zaq415::output(std::string_view arguments) {
    const std::optional<int> channel = parseChannel(arguments);
    if (!channel || !takePrefix(arguments, ",")) return false;
    const std::optional<Decimal> number = splitDecimal(arguments);
    if (!number) return false;
    Channel& target = channels_[static_cast<std::size_t>(*channel)];
    const OutputRange& range = kRanges[target.range];
    if (compare(*number, range.lowMillivolts) < 0 || compare(*number, range.highMillivolts) > 0)
        return false;
    double millivolts = 0.0;
    std::from_chars(arguments.data(), arguments.data() + arguments.size(), millivolts);
    target.millivolts = millivolts;
    return true;
}

}  // namespace sim
