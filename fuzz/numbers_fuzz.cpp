// Reads arbitrary text as a decimal number, then checks every conversion and text made from it
// against independent computations: the C library's strtod and printf, an exact comparison of
// decimal texts, plain integer arithmetic.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>

#include "fuzz/check.h"
#include "instruments/zaq415.h"
#include "numbers/numbers.h"

namespace {

using instruments::PositionToMillivolts;
using instruments::RangeZeroPosition;

bool isDecimalCharacter(char c) {
    return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.' || c == 'e' || c == 'E';
}

// What strtod makes of the whole text, when it takes the whole text.
std::optional<double> strtodWhole(const std::string& text) {
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (text.empty() || end != text.c_str() + text.size()) return std::nullopt;
    return value;
}

bool sameDouble(double a, double b) {
    return a == b && std::signbit(a) == std::signbit(b);
}

// The text without the blanks around it, when strtod takes it whole as a plain decimal.
std::optional<std::string> plainDecimal(std::string_view text, std::string_view blanks) {
    const auto first = text.find_first_not_of(blanks);
    const std::string core =
        first == std::string_view::npos
            ? std::string()
            : std::string(text.substr(first, text.find_last_not_of(blanks) - first + 1));
    bool plain = !core.empty();
    for (const char c : core) plain = plain && isDecimalCharacter(c);
    if (!plain || !strtodWhole(core)) return std::nullopt;
    return core;
}

void checkReading(const std::optional<std::string>& core, std::optional<double> read) {
    check(read.has_value() == core.has_value(), "readDecimal accepts what strtod accepts");
    if (read) check(sameDouble(*read, *strtodWhole(*core)), "readDecimal gives strtod's value");
}

// value rounded to the nearest integer, ties to even, worked out from floor.
double nearestEven(double value) {
    const double below = std::floor(value);
    const double above = below + 1.0;
    const double part = value - below;
    if (part < 0.5) return below;
    if (part > 0.5) return above;
    return std::fmod(below, 2.0) == 0.0 ? below : above;
}

// A decimal text as 0.d1d2d3... x 10^power with d1 non-zero and no trailing zeros, and its sign;
// zero has no digits. Two such numbers compare by sign, power and then digits as text.
struct ExactDecimal {
    bool negative = false;
    std::string digits;
    int64_t power = 0;
};

// The text is a plain decimal that strtod takes whole: sign, digits, point, e and exponent.
ExactDecimal exactDecimal(std::string_view text) {
    ExactDecimal exact;
    exact.negative = text.starts_with('-');
    if (exact.negative || text.starts_with('+')) text.remove_prefix(1);
    const auto mark = text.find_first_of("eE");
    int64_t exponent = 0;
    if (mark != std::string_view::npos) {
        std::string_view power = text.substr(mark + 1);
        const bool below = power.starts_with('-');
        if (below || power.starts_with('+')) power.remove_prefix(1);
        for (const char c : power) exponent = std::min<int64_t>(exponent * 10 + (c - '0'), 1 << 30);
        if (below) exponent = -exponent;
        text = text.substr(0, mark);
    }
    const auto point = text.find('.');
    int64_t integerDigits =
        static_cast<int64_t>(point == std::string_view::npos ? text.size() : point);
    for (const char c : text) {
        if (c == '.') continue;
        if (exact.digits.empty() && c == '0') {
            --integerDigits;
            continue;
        }
        exact.digits += c;
    }
    exact.digits.erase(exact.digits.find_last_not_of('0') + 1);
    exact.power = exact.digits.empty() ? 0 : integerDigits + exponent;
    return exact;
}

int compare(const ExactDecimal& a, const ExactDecimal& b) {
    const int signA = a.digits.empty() ? 0 : (a.negative ? -1 : 1);
    const int signB = b.digits.empty() ? 0 : (b.negative ? -1 : 1);
    if (signA != signB || signA == 0) return signA < signB ? -1 : (signA > signB ? 1 : 0);
    int magnitude = a.power != b.power ? (a.power < b.power ? -1 : 1) : a.digits.compare(b.digits);
    magnitude = magnitude < 0 ? -1 : (magnitude > 0 ? 1 : 0);
    return signA * magnitude;
}

ExactDecimal exactDouble(double value) {
    std::array<char, 64> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%.1f", value);
    return exactDecimal(buffer.data());
}

// Whether k is the integer that `exact` rounds to: nearer than any other, or a tie that k is the
// even side of.
bool roundsTo(const ExactDecimal& exact, double k) {
    const int toLower = compare(exact, exactDouble(k - 0.5));
    const int toUpper = compare(exact, exactDouble(k + 0.5));
    const bool even = std::fmod(k, 2.0) == 0.0;
    return (toLower > 0 && toUpper < 0) || (even && (toLower == 0 || toUpper == 0));
}

// The nearest integer of the decimal text, ties to even, worked out exactly: strtod's value is
// within one of it, and the neighbours' halves are compared with the text digit by digit.
std::optional<double> exactNearest(const std::string& core) {
    const double guess = nearestEven(std::strtod(core.c_str(), nullptr));
    if (!(std::fabs(guess) < 0x1p40)) return std::nullopt;  // far outside every range checked
    const ExactDecimal exact = exactDecimal(core);
    std::optional<double> nearest;
    for (const double k : {guess - 1.0, guess, guess + 1.0}) {
        if (!roundsTo(exact, k)) continue;
        check(!nearest, "one integer is the nearest");
        nearest = k;
    }
    check(nearest.has_value(), "the nearest integer is within one of strtod's");
    return nearest;
}

template <typename Integer>
void checkRounding(const std::optional<std::string>& core, std::optional<Integer> rounded) {
    if (!core) {
        check(!rounded, "no integer from a text that is no number");
        return;
    }
    const std::optional<double> nearest = exactNearest(*core);
    const bool fits = nearest && *nearest >= std::numeric_limits<Integer>::min() &&
                      *nearest <= std::numeric_limits<Integer>::max();
    check(rounded.has_value() == fits, "rounding is empty exactly when the integer does not fit");
    if (rounded)
        check(static_cast<double>(*rounded) == *nearest,
              "rounding goes to the nearest of the digits as written, ties to even");
}

// "d.d" with halves away from zero, from printf's exact expansion of the magnitude.
std::string expectedDisplay(double millivolts) {
    std::array<char, 1500> buffer{};
    const int length =
        std::snprintf(buffer.data(), buffer.size(), "%.1100f", std::fabs(millivolts));
    check(length > 0 && static_cast<std::size_t>(length) < buffer.size(), "printf expansion fits");
    const std::string_view expansion(buffer.data(), static_cast<std::size_t>(length));
    const auto point = expansion.find('.');
    std::string digits = std::string(expansion.substr(0, point)) + expansion[point + 1];
    if (expansion[point + 2] >= '5') {
        std::size_t i = digits.size();
        while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
        if (i == 0)
            digits.insert(0, "1");
        else
            ++digits[i - 1];
    }
    while (digits.size() > 2 && digits.front() == '0') digits.erase(0, 1);
    const bool zero = digits.find_first_not_of('0') == std::string::npos;
    digits.insert(digits.size() - 1, ".");
    return (millivolts < 0.0 && !zero ? "-" : "") + digits;
}

void checkDisplay(double millivolts) {
    check(millivoltDisplayText(millivolts) == expectedDisplay(millivolts),
          "display form is the nearest tenth, halves away from zero");
}

void checkVoltageText(double millivolts) {
    const std::optional<std::string> text = voltageNumberText(millivolts);
    check(text.has_value() == std::isfinite(millivolts),
          "voltage text exists for every finite value");
    if (!text) return;
    std::string_view digits = *text;
    if (digits.starts_with('-')) digits.remove_prefix(1);
    const auto point = digits.find('.');
    const std::string_view whole = digits.substr(0, point);
    check(!whole.empty() && (whole == "0" || whole.front() != '0'), "no leading zeros");
    if (point != std::string_view::npos)
        check(digits.back() != '0' && digits.size() > point + 1, "no trailing zeros");
    for (const char c : digits)
        check((c >= '0' && c <= '9') || c == '.', "plain decimal, no exponent");

    std::array<char, 40> fifteen{};
    std::snprintf(fifteen.data(), fifteen.size(), "%.14e", millivolts);
    const std::optional<double> back = readDecimal(*text, "");
    check(back.has_value(), "voltage text reads as a number");
    check(*back == std::strtod(fifteen.data(), nullptr), "voltage text is the value to 15 digits");
    check(*text != "-0", "no minus on zero");
}

void checkLamps(int32_t value) {
    const std::array<bool, 8> lit = lampBits(value);
    for (int k = 0; k < 8; ++k) {
        const bool expected = value >= 0 && ((value >> k) & 1) != 0;
        check(lit[static_cast<std::size_t>(k)] == expected,
              "lamp k shows bit k of a non-negative value");
    }
}

void checkRanges(int16_t position) {
    for (int16_t range = -1; range <= 6; ++range) {
        const double millivolts = PositionToMillivolts(range, position);
        if (range < 0 || range > 5) {
            check(millivolts == 0.0 && RangeZeroPosition(range) == 0, "unknown range gives 0");
            continue;
        }
        check(std::fmod(millivolts, 1.25) == 0.0, "millivolts are a multiple of 1.25");
        check(PositionToMillivolts(range, RangeZeroPosition(range)) == 0.0,
              "zero position is worth 0 mV");
        if (position < std::numeric_limits<int16_t>::max())
            check(PositionToMillivolts(range, static_cast<int16_t>(position + 1)) > millivolts,
                  "millivolts grow with the position");
        checkDisplay(millivolts);
        checkVoltageText(millivolts);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<std::string> entry = plainDecimal(text, kEntryBlanks);
    checkReading(entry, readDecimal(text, kEntryBlanks));
    checkRounding(entry, readInt32(text, kEntryBlanks));
    const std::optional<std::string> reply = plainDecimal(text, kReplyBlanks);
    const std::optional<double> value = readDecimal(text, kReplyBlanks);
    checkReading(reply, value);
    const std::optional<int16_t> small = readInt16(text, kReplyBlanks);
    checkRounding(reply, small);
    const std::optional<int32_t> wide = readInt32(text, kReplyBlanks);
    checkRounding(reply, wide);
    if (value) checkVoltageText(*value);
    if (wide) checkLamps(*wide);
    if (small) checkRanges(*small);
    return 0;
}
