#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The number rules: reading decimal texts, rounding to integers, and the texts the window shows and
// the instruments' commands carry. Nothing here throws; a result that can fail is empty instead.

// Blanks allowed around a number typed or pasted into the output-byte entry.
inline constexpr std::string_view kEntryBlanks = " ";
// Blanks allowed around a number in an instrument's reply.
inline constexpr std::string_view kReplyBlanks = " \t\r\n";

// Reads `text` as a decimal number: optional `blanks` before and after, an optional sign, digits
// with an optional point and fraction ("5." and ".5" count, a lone point does not), and an optional
// exponent (e or E, optional sign, digits). Anything else is not a number. A number too large for a
// double reads as plus or minus infinity, one too small as zero.
std::optional<double> readDecimal(std::string_view text, std::string_view blanks);

// `text` read as a decimal number (as readDecimal reads it) and rounded to the nearest integer, a
// tie going to the even one. The rounding is taken on the digits as written, not on a double near
// them: "2.50000000000000001" gives 3. Empty when the text is no number or the integer does not fit
// the type.
std::optional<int16_t> readInt16(std::string_view text, std::string_view blanks);
std::optional<int32_t> readInt32(std::string_view text, std::string_view blanks);

// The millivolt display form "0.0": the nearest tenth, halves away from zero, at least one digit
// before the point, a leading "-" only for a value that does not show as zero. Exact for what the
// window shows: a slider position's value, a multiple of 1.25 mV (see PositionToMillivolts).
std::string millivoltDisplayText(double millivolts);

// A voltage as it is written into an instrument command: rounded to 15 significant digits, plain
// decimal with no exponent, no trailing zeros after the point and no point when whole ("0", "0.5",
// "-10240", "10237.5"). Empty for infinity and not-a-number.
std::optional<std::string> voltageNumberText(double millivolts);

// The eight lamps of a row for `value`: element k is lit when `value` divided by 2^k (truncated
// toward zero) leaves the remainder +1, so a negative value lights none.
std::array<bool, 8> lampBits(int32_t value);
