#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// A decimal number as written: its sign, the digits before and after the point, the exponent. The
// views point into the text it was read from.
struct DecimalText {
    bool negative = false;
    std::string_view magnitude;  // the number without blanks and sign
    std::string_view integer;
    std::string_view fraction;
    std::string_view exponent;  // digits with their sign, empty when there is no exponent
};

// `text` as a decimal number: optional `blanks` before and after, an optional sign, digits with an
// optional point and fraction (at least one digit on either side of it), and an optional exponent
// (e or E, optional sign, digits). Empty for anything else.
std::optional<DecimalText> parseDecimalText(std::string_view text, std::string_view blanks);

// The digits of a number as one row, integer part then fraction, and the place of the point in it
// once the exponent has moved it. Positions before and after the written digits hold zeros.
class DigitRow {
public:
    explicit DigitRow(const DecimalText& decimal);

    int64_t size() const { return static_cast<int64_t>(integer_.size() + fraction_.size()); }
    // The digit at `index`, 0 to 9.
    int at(int64_t index) const;
    // The digits before this index make the integer part, the one at it is the tenths.
    int64_t point() const { return point_; }
    // The index of the first and of the last non-zero digit; size() when every digit is zero.
    int64_t firstNonZero() const;
    int64_t lastNonZero() const;

private:
    std::string_view integer_;
    std::string_view fraction_;
    int64_t point_;
};
