/*
 * Turns texts into numbers and numbers into texts, with the rounding each use needs. Reading
 * starts in parseDecimalText, which decides what counts as a number; readDecimal then converts the
 * magnitude to a double, while the integer readers round the digits through DigitRow and touch no
 * floating point. Of the two voltage texts, the display form has one decimal and the command form
 * up to 15 significant digits. The functions share no state.
 */
#include "numbers/numbers.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>

#include "numbers/decimal_text.h"

namespace {

// The number rounded to the nearest integer, a tie going to the even one, taken from its digits;
// empty when that integer does not fit the type.
template <typename Integer>
std::optional<Integer> roundDecimal(const DecimalText& decimal) {
    const DigitRow digits(decimal);
    const int64_t first = digits.firstNonZero();
    if (first == digits.size()) return Integer{0};
    // More integer digits than the type's largest value has cannot fit.
    if (digits.point() - first > std::numeric_limits<Integer>::digits10 + 1) return std::nullopt;

    // At most digits10 + 1 digits are gathered, 10 for int32_t, so int64_t holds the sum and the
    // one that rounding may add. at() supplies zeros past the written digits: "1e3" reads 1, 0, 0,
    // 0.
    int64_t magnitude = 0;
    for (int64_t i = first; i < digits.point(); ++i) magnitude = magnitude * 10 + digits.at(i);
    const int tenths = digits.at(digits.point());
    // Tells a true tie from a value just above it: "2.5" has nothing after the 5 and goes to the
    // even 2, "3.5" goes to 4.
    const bool moreAfterTenths = digits.lastNonZero() > digits.point();
    if (tenths > 5 || (tenths == 5 && (moreAfterTenths || magnitude % 2 == 1))) ++magnitude;

    const int64_t value = decimal.negative ? -magnitude : magnitude;
    // Tested after rounding: for int16_t "32767.5" becomes 32768 and is refused, while "-32768.5"
    // becomes -32768 and fits.
    if (value < std::numeric_limits<Integer>::min() || value > std::numeric_limits<Integer>::max())
        return std::nullopt;
    return static_cast<Integer>(value);
}

template <typename Integer>
std::optional<Integer> readInteger(std::string_view text, std::string_view blanks) {
    const std::optional<DecimalText> decimal = parseDecimalText(text, blanks);
    return decimal ? roundDecimal<Integer>(*decimal) : std::nullopt;
}

}  // namespace

std::optional<double> readDecimal(std::string_view text, std::string_view blanks) {
    const std::optional<DecimalText> decimal = parseDecimalText(text, blanks);
    if (!decimal) return std::nullopt;
    const std::string_view number = decimal->magnitude;
    double value = 0.0;
    const auto [parsedEnd, error] =
        std::from_chars(number.data(), number.data() + number.size(), value);
    if (error == std::errc::result_out_of_range) {
        // Too large or too small for a double: which, the power of ten of the leading digit says.
        const DigitRow digits(*decimal);
        // from_chars has left value untouched in both cases. "1e400" has its point at 401 and its
        // first digit at 0, giving 400 and infinity; "1e-400" gives -400 and zero.
        const int64_t leadingPower = digits.point() - digits.firstNonZero() - 1;
        value = leadingPower > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    } else if (error != std::errc{} || parsedEnd != number.data() + number.size()) {
        return std::nullopt;
    }
    return decimal->negative ? -value : value;
}

std::optional<int16_t> readInt16(std::string_view text, std::string_view blanks) {
    return readInteger<int16_t>(text, blanks);
}

std::optional<int32_t> readInt32(std::string_view text, std::string_view blanks) {
    return readInteger<int32_t>(text, blanks);
}

std::string millivoltDisplayText(double millivolts) {
    // Ten times a multiple of 1.25 is a whole or half number, exact in a double; std::round takes
    // its half away from zero.
    const double tenths = std::round(std::fabs(millivolts) * 10.0);
    std::array<char, 32> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), tenths,
                                            std::chars_format::fixed, 0);
    std::string text(buffer.data(), end);
    if (text.size() < 2) text.insert(0, 1, '0');
    text.insert(text.size() - 1, 1, '.');
    return millivolts < 0.0 && tenths != 0.0 ? "-" + text : text;
}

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
    std::string digits =
        std::string(1, scientific.front()) + std::string(scientific.substr(2, exponentMark - 2));
    std::string_view exponentText = scientific.substr(exponentMark + 1);
    if (exponentText.front() == '+') exponentText.remove_prefix(1);
    int exponent = 0;
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);

    // A value of zero leaves no digits: find_last_not_of gives npos, and npos + 1 wraps to 0,
    // which erases the whole string. The return below then also drops the sign of negative zero.
    digits.erase(digits.find_last_not_of('0') + 1);
    if (digits.empty()) return "0";

    // The first digit stands for 10^exponent.
    std::string text;
    const auto digitCount = static_cast<int>(digits.size());
    // 10237.5 has the digits 102375 and exponent 4, so the point goes after five digits. 10240 has
    // 1024 and the same exponent, so one zero is appended. 0.5 has 5 and exponent -1, so no zero
    // goes between "0." and the digit.
    if (exponent < 0) {
        text = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    } else if (exponent + 1 >= digitCount) {
        text = digits + std::string(static_cast<std::size_t>(exponent + 1 - digitCount), '0');
    } else {
        const auto point = static_cast<std::size_t>(exponent + 1);
        text = digits.substr(0, point) + "." + digits.substr(point);
    }
    return negative ? "-" + text : text;
}

// 165 lights elements 0, 2, 5 and 7. Bits above the eighth are ignored, so 256 lights none.
std::array<bool, 8> lampBits(int32_t value) {
    std::array<bool, 8> lit{};
    for (bool& bit : lit) {
        bit = value % 2 == 1;
        value /= 2;
    }
    return lit;
}
