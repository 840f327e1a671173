/*
 * Parses the analog module's commands: the prefix picks the handler, the channel is taken off the
 * front, and the rest is a range code or a number. A configured range governs later outputs: -100
 * is refused on P10 and accepted once the channel is on B10. Refusals come before the write, so a
 * bad command changes nothing.
 */
#include "sim/zaq415.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "sim/text_parsing.h"

namespace sim {
namespace {

struct OutputRange {
    std::string_view code;
    int lowMillivolts;
    int highMillivolts;
};

// P10 must stay the first row: a channel's range index starts at 0, so another row here would
// change the range at power-on.
constexpr std::array<OutputRange, 6> kRanges{{
    {"P10", 0, 10240},
    {"P05", 0, 5120},
    {"B10", -10240, 10240},
    {"B05", -5120, 5120},
    {"N10", -10240, 0},
    {"N05", -5120, 0},
}};

bool allDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A plain decimal number: optional '-', digits, optional '.' and digits. The panel sends millivolts
// with at most 15 significant digits, which a double holds exactly enough to compare with a range.
std::optional<double> parseMillivolts(std::string_view text) {
    // The shape is checked on a copy without the sign, because from_chars alone would also take an
    // exponent or a word such as inf; text keeps its '-' for the conversion.
    std::string_view magnitude = text;
    takePrefix(magnitude, "-");
    const std::size_t point = magnitude.find('.');
    // Without a point, substr takes the whole magnitude; with one, both sides need digits, so "5."
    // and ".5" are refused.
    if (!allDigits(magnitude.substr(0, point)) ||
        (point != std::string_view::npos && !allDigits(magnitude.substr(point + 1))))
        return std::nullopt;
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Takes the channel off the caller's view: "CH1,250" gives 1 and leaves ",250". "CH12,250" also
// gives 1 but leaves "2,250", which the callers refuse for want of a comma.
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
    const std::optional<double> millivolts = parseMillivolts(arguments);
    if (!millivolts) return false;
    Channel& target = channels_[static_cast<std::size_t>(*channel)];
    const OutputRange& range = kRanges[target.range];
    // Both ends belong to the range: P05 takes 5120 and refuses 5120.5.
    if (*millivolts < range.lowMillivolts || *millivolts > range.highMillivolts) return false;
    target.millivolts = *millivolts;
    return true;
}

}  // namespace sim
