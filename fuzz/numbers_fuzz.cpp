// Reads arbitrary text as a decimal number, then checks every conversion and text made from it
// against independent computations: the C library's strtod and printf, plain integer arithmetic.

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>

#include "fuzz/check.h"
#include "window/numbers.h"
#include "window/ranges.h"

namespace {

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

void checkReading(std::string_view text, std::string_view blanks, std::optional<double> read) {
    const auto first = text.find_first_not_of(blanks);
    const std::string core =
        first == std::string_view::npos
            ? std::string()
            : std::string(text.substr(first, text.find_last_not_of(blanks) - first + 1));
    bool plain = !core.empty();
    for (const char c : core) plain = plain && isDecimalCharacter(c);
    const std::optional<double> expected = plain ? strtodWhole(core) : std::nullopt;
    Check(read.has_value() == expected.has_value(), "readDecimal accepts what strtod accepts");
    if (read) Check(sameDouble(*read, *expected), "readDecimal gives strtod's value");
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

template <typename Integer>
void checkRounding(double value, std::optional<Integer> rounded) {
    const double nearest = nearestEven(value);
    const bool fits = std::isfinite(value) && nearest >= std::numeric_limits<Integer>::min() &&
                      nearest <= std::numeric_limits<Integer>::max();
    Check(rounded.has_value() == fits, "rounding is empty exactly when the integer does not fit");
    if (rounded)
        Check(static_cast<double>(*rounded) == nearest,
              "rounding goes to the nearest, ties to even");
}

// "d.d" with halves away from zero, from printf's exact expansion of the magnitude.
std::string expectedDisplay(double millivolts) {
    std::array<char, 1500> buffer{};
    const int length =
        std::snprintf(buffer.data(), buffer.size(), "%.1100f", std::fabs(millivolts));
    Check(length > 0 && static_cast<std::size_t>(length) < buffer.size(), "printf expansion fits");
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
    Check(millivoltDisplayText(millivolts) == expectedDisplay(millivolts),
          "display form is the nearest tenth, halves away from zero");
}

void checkVoltageText(double millivolts) {
    const std::optional<std::string> text = voltageNumberText(millivolts);
    Check(text.has_value() == std::isfinite(millivolts),
          "voltage text exists for every finite value");
    if (!text) return;
    std::string_view digits = *text;
    if (digits.starts_with('-')) digits.remove_prefix(1);
    const auto point = digits.find('.');
    const std::string_view whole = digits.substr(0, point);
    Check(!whole.empty() && (whole == "0" || whole.front() != '0'), "no leading zeros");
    if (point != std::string_view::npos)
        Check(digits.back() != '0' && digits.size() > point + 1, "no trailing zeros");
    for (const char c : digits)
        Check((c >= '0' && c <= '9') || c == '.', "plain decimal, no exponent");

    std::array<char, 40> fifteen{};
    std::snprintf(fifteen.data(), fifteen.size(), "%.14e", millivolts);
    const std::optional<double> back = readDecimal(*text, "");
    Check(back.has_value(), "voltage text reads as a number");
    Check(*back == std::strtod(fifteen.data(), nullptr), "voltage text is the value to 15 digits");
    Check(*text != "-0", "no minus on zero");
}

void checkLamps(int32_t value) {
    const std::array<bool, 8> lit = lampBits(value);
    for (int k = 0; k < 8; ++k) {
        const bool expected = value >= 0 && ((value >> k) & 1) != 0;
        Check(lit[static_cast<std::size_t>(k)] == expected,
              "lamp k shows bit k of a non-negative value");
    }
}

void checkRanges(int16_t position) {
    for (int16_t range = -1; range <= 6; ++range) {
        const double millivolts = PositionToMillivolts(range, position);
        if (range < 0 || range > 5) {
            Check(millivolts == 0.0 && RangeZeroPosition(range) == 0, "unknown range gives 0");
            continue;
        }
        Check(std::fmod(millivolts, 1.25) == 0.0, "millivolts are a multiple of 1.25");
        Check(PositionToMillivolts(range, RangeZeroPosition(range)) == 0.0,
              "zero position is worth 0 mV");
        if (position < std::numeric_limits<int16_t>::max())
            Check(PositionToMillivolts(range, static_cast<int16_t>(position + 1)) > millivolts,
                  "millivolts grow with the position");
        checkDisplay(millivolts);
        checkVoltageText(millivolts);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<double> entry = readDecimal(text, kEntryBlanks);
    checkReading(text, kEntryBlanks, entry);
    const std::optional<double> reply = readDecimal(text, kReplyBlanks);
    checkReading(text, kReplyBlanks, reply);
    if (!reply) return 0;

    const double value = *reply;
    const std::optional<int16_t> small = roundToInt16(value);
    checkRounding(value, small);
    const std::optional<int32_t> wide = roundToInt32(value);
    checkRounding(value, wide);
    checkVoltageText(value);
    if (wide) checkLamps(*wide);
    if (small) checkRanges(*small);
    return 0;
}
