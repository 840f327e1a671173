/*
 * Converts between text and numbers for the window. readDecimal checks the syntax itself before
 * std::from_chars converts, and readInt32 passes its result on to the rounding functions.
 * Unreadable text and integers out of range give an empty optional, never a clamped value. The
 * other functions turn a number into display text, plain decimal text or lamp states. The standard
 * conversions used here ignore the locale, so the decimal point is always '.'.
 */
#include "window/numbers.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Returns `from` itself when no digit stands there, which is how readDecimal notices a missing run
// of digits.
std::size_t skipDigits(std::string_view text, std::size_t from) {
    while (from < text.size() && isDigit(text[from])) ++from;
    return from;
}

// The parts of a decimal number that decide whether it is too large or too small for a double.
struct DecimalShape {
    std::string_view integer;
    std::string_view fraction;
    std::string_view exponent;  // digits with their sign, empty when there is no exponent
};

// The power of ten of the number's leading non-zero digit, or 0 for a number whose digits are all
// zero. The exponent saturates far beyond anything a double can hold, so huge exponents cannot
// wrap.
int64_t leadingPowerOfTen(const DecimalShape& shape) {
    // Large enough to outweigh the digit count of any real text, yet small enough that adding that
    // count cannot overflow.
    constexpr int64_t saturated = int64_t{1} << 40;
    int64_t power = 0;
    if (const auto integerLead = shape.integer.find_first_not_of('0');
        integerLead != std::string_view::npos) {
        // Leading zeros do not count: "00123" has size 5 and its lead at 2, which gives 2, as 123
        // is 1.23e2.
        power = static_cast<int64_t>(shape.integer.size() - integerLead) - 1;
    } else if (const auto fractionLead = shape.fraction.find_first_not_of('0');
               fractionLead != std::string_view::npos) {
        // For the fraction "00123" the lead is at 2, which gives -3, as 0.00123 is 1.23e-3.
        power = -static_cast<int64_t>(fractionLead) - 1;
    } else {
        return 0;
    }
    std::string_view digits = shape.exponent;
    const bool negative = !digits.empty() && digits.front() == '-';
    // std::from_chars refuses a '+', so the sign is taken off here and applied at the end.
    if (!digits.empty() && (digits.front() == '-' || digits.front() == '+'))
        digits.remove_prefix(1);
    int64_t exponent = 0;
    if (!digits.empty()) {
        const auto [end, error] =
            std::from_chars(digits.data(), digits.data() + digits.size(), exponent);
        // On overflow std::from_chars leaves `exponent` at 0, so the error has to be tested as
        // well as the value.
        if (error == std::errc::result_out_of_range || exponent > saturated) exponent = saturated;
    }
    return power + (negative ? -exponent : exponent);
}

template <typename Integer>
std::optional<Integer> roundToInteger(double value) {
    // The default rounding mode, which nothing in the program changes, rounds ties to even.
    const double rounded = std::nearbyint(value);
    // Written as a negated test so that NaN, which fails every comparison, is refused too. The
    // test comes before the cast because converting an out-of-range double to an integer is
    // undefined. For int16_t, 2.5 gives 2 and 3.5 gives 4, but 32767.5 rounds to 32768 and is
    // refused.
    if (!(rounded >= std::numeric_limits<Integer>::min() &&
          rounded <= std::numeric_limits<Integer>::max()))
        return std::nullopt;
    return static_cast<Integer>(rounded);
}

}  // namespace

// `blanks` is the set of characters trimmed from both ends; one inside the number makes it
// unreadable.
std::optional<double> readDecimal(std::string_view text, std::string_view blanks) {
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return std::nullopt;
    std::string_view number = text.substr(first, text.find_last_not_of(blanks) - first + 1);

    const bool negative = number.front() == '-';
    // Only one sign is taken off, so "+-5" fails below for lack of digits.
    if (negative || number.front() == '+') number.remove_prefix(1);

    DecimalShape shape;
    const std::size_t integerEnd = skipDigits(number, 0);
    shape.integer = number.substr(0, integerEnd);
    std::size_t end = integerEnd;
    // Digits may be missing on one side of the point: "5." and ".5" are read, "." is not.
    // "12.5e-3" splits into "12", "5" and "-3".
    if (end < number.size() && number[end] == '.') {
        end = skipDigits(number, integerEnd + 1);
        shape.fraction = number.substr(integerEnd + 1, end - integerEnd - 1);
    }
    if (shape.integer.empty() && shape.fraction.empty()) return std::nullopt;
    if (end < number.size() && (number[end] == 'e' || number[end] == 'E')) {
        std::size_t digitsStart = end + 1;
        if (digitsStart < number.size() &&
            (number[digitsStart] == '-' || number[digitsStart] == '+'))
            ++digitsStart;
        const std::size_t exponentEnd = skipDigits(number, digitsStart);
        // Without this, "5e" would be a 5 followed by leftover text.
        if (exponentEnd == digitsStart) return std::nullopt;
        shape.exponent = number.substr(end + 1, exponentEnd - end - 1);
        end = exponentEnd;
    }
    if (end != number.size()) return std::nullopt;

    double value = 0.0;
    const auto [parsedEnd, error] =
        std::from_chars(number.data(), number.data() + number.size(), value);
    if (error == std::errc::result_out_of_range) {
        // The same error stands for too large and too small, and `value` is not set. The leading
        // power tells them apart: "1e400" gives 400 and so infinity, "1e-400" gives -400 and so
        // zero.
        value = leadingPowerOfTen(shape) > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    } else if (error != std::errc{} || parsedEnd != number.data() + number.size()) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

std::optional<int16_t> roundToInt16(double value) {
    return roundToInteger<int16_t>(value);
}

std::optional<int32_t> roundToInt32(double value) {
    return roundToInteger<int32_t>(value);
}

std::optional<int32_t> readInt32(std::string_view text, std::string_view blanks) {
    const std::optional<double> value = readDecimal(text, blanks);
    // Infinity from readDecimal fails the range check, so "1e400" is refused here.
    return value ? roundToInt32(*value) : std::nullopt;
}

std::string millivoltDisplayText(double millivolts) {
    // Ten times a multiple of 1.25 is a whole or half number, exact in a double; std::round takes
    // its half away from zero.
    const double tenths = std::round(std::fabs(millivolts) * 10.0);
    std::array<char, 32> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), tenths,
                                            std::chars_format::fixed, 0);
    std::string text(buffer.data(), end);
    // A lone digit needs a zero before the point: 0.4 gives "4", then "04", then "0.4".
    if (text.size() < 2) text.insert(0, 1, '0');
    text.insert(text.size() - 1, 1, '.');
    // A value that rounds to zero loses its sign: -0.04 gives "0.0", while -1.25 gives "-1.3".
    return millivolts < 0.0 && tenths != 0.0 ? "-" + text : text;
}

// Writes the number without an exponent. Limiting it to 15 significant digits hides binary
// rounding noise, so 0.1 + 0.2 gives "0.3". Infinity and NaN have no such text and give an empty
// optional.
std::optional<std::string> voltageNumberText(double millivolts) {
    if (!std::isfinite(millivolts)) return std::nullopt;

    // Scientific form with 15 significant digits: "-d.dddddddddddddde+XX".
    std::array<char, 32> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                            millivolts, std::chars_format::scientific, 14);
    std::string_view scientific(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
    const bool negative = scientific.front() == '-';
    if (negative) scientific.remove_prefix(1);

    const auto exponentMark = scientific.find('e');
    // Index 1 is the decimal point, which is skipped: "1.25050000000000e+03" leaves
    // "125050000000000".
    std::string digits =
        std::string(1, scientific.front()) + std::string(scientific.substr(2, exponentMark - 2));
    std::string_view exponentText = scientific.substr(exponentMark + 1);
    if (exponentText.front() == '+') exponentText.remove_prefix(1);
    int exponent = 0;
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);

    // For zero nothing is left, and returning before the sign is applied gives "0" for negative
    // zero too.
    digits.erase(digits.find_last_not_of('0') + 1);
    if (digits.empty()) return "0";

    // The first digit stands for 10^exponent.
    std::string text;
    const auto digitCount = static_cast<int>(digits.size());
    if (exponent < 0) {
        // 0.05 has the digit "5" and exponent -2, so one zero goes between the point and the
        // digit.
        text = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    } else if (exponent + 1 >= digitCount) {
        // 1200 has the digits "12" and exponent 3, so two zeros are added.
        text = digits + std::string(static_cast<std::size_t>(exponent + 1 - digitCount), '0');
    } else {
        // 1250.5 has the digits "12505" and exponent 3, so the point goes after four digits.
        const auto point = static_cast<std::size_t>(exponent + 1);
        text = digits.substr(0, point) + "." + digits.substr(point);
    }
    return negative ? "-" + text : text;
}

// The lowest bit comes first: 5 lights lamps 0 and 2. Bits above the eighth are ignored, and a
// negative value lights none, as its remainders are 0 or -1.
std::array<bool, 8> lampBits(int32_t value) {
    std::array<bool, 8> lit{};
    for (bool& bit : lit) {
        bit = value % 2 == 1;
        value /= 2;
    }
    return lit;
}
