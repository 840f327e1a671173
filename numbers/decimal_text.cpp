/*
 * Splits a written decimal number into its parts without converting it, then offers its digits as
 * one row that can be rounded exactly. parseDecimalText walks the text once from left to right and
 * keeps only views, so the caller's text must outlive both the DecimalText and a DigitRow built
 * from it. DigitRow adds the exponent to the length of the integer part to place the point and
 * leaves the digits where they are.
 */
#include "numbers/decimal_text.h"

#include <charconv>
#include <system_error>

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::size_t skipDigits(std::string_view text, std::size_t from) {
    while (from < text.size() && isDigit(text[from])) ++from;
    return from;
}

// The exponent's value, saturated far beyond any number's digits, so a huge exponent cannot wrap
// and still moves the point past every digit.
int64_t exponentValue(std::string_view digits) {
    // 2^40 leaves ample room in int64_t to add the integer part's length. On overflow from_chars
    // leaves the result untouched, so the error has to be tested as well as the value.
    constexpr int64_t saturated = int64_t{1} << 40;
    const bool negative = !digits.empty() && digits.front() == '-';
    if (!digits.empty() && (digits.front() == '-' || digits.front() == '+'))
        digits.remove_prefix(1);
    int64_t exponent = 0;
    if (!digits.empty()) {
        const auto [end, error] =
            std::from_chars(digits.data(), digits.data() + digits.size(), exponent);
        if (error == std::errc::result_out_of_range || exponent > saturated) exponent = saturated;
    }
    return negative ? -exponent : exponent;
}

}  // namespace

std::optional<DecimalText> parseDecimalText(std::string_view text, std::string_view blanks) {
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return std::nullopt;
    std::string_view number = text.substr(first, text.find_last_not_of(blanks) - first + 1);

    DecimalText decimal;
    decimal.negative = number.front() == '-';
    if (decimal.negative || number.front() == '+') number.remove_prefix(1);
    decimal.magnitude = number;

    const std::size_t integerEnd = skipDigits(number, 0);
    decimal.integer = number.substr(0, integerEnd);
    std::size_t end = integerEnd;
    if (end < number.size() && number[end] == '.') {
        end = skipDigits(number, integerEnd + 1);
        decimal.fraction = number.substr(integerEnd + 1, end - integerEnd - 1);
    }
    if (decimal.integer.empty() && decimal.fraction.empty()) return std::nullopt;
    if (end < number.size() && (number[end] == 'e' || number[end] == 'E')) {
        std::size_t digitsStart = end + 1;
        if (digitsStart < number.size() &&
            (number[digitsStart] == '-' || number[digitsStart] == '+'))
            ++digitsStart;
        const std::size_t exponentEnd = skipDigits(number, digitsStart);
        if (exponentEnd == digitsStart) return std::nullopt;
        decimal.exponent = number.substr(end + 1, exponentEnd - end - 1);
        end = exponentEnd;
    }
    // Anything left over, such as the second point in "1.2.3", makes the whole text no number.
    if (end != number.size()) return std::nullopt;
    return decimal;
}

// For "12.5e-3" the row is 1, 2, 5 and the point 2 - 3 = -1, so at(-1) gives the tenths as 0 and
// at(0) the hundredths as 1: 0.0125. point_ reads integer_, which must stay declared before it.
DigitRow::DigitRow(const DecimalText& decimal)
    : integer_(decimal.integer),
      fraction_(decimal.fraction),
      point_(static_cast<int64_t>(integer_.size()) + exponentValue(decimal.exponent)) {}

int DigitRow::at(int64_t index) const {
    if (index < 0 || index >= size()) return 0;
    const auto i = static_cast<std::size_t>(index);
    return (i < integer_.size() ? integer_[i] : fraction_[i - integer_.size()]) - '0';
}

int64_t DigitRow::firstNonZero() const {
    for (int64_t i = 0; i < size(); ++i)
        if (at(i) != 0) return i;
    return size();
}

int64_t DigitRow::lastNonZero() const {
    for (int64_t i = size() - 1; i >= 0; --i)
        if (at(i) != 0) return i;
    return size();
}
