/*
 * Checks the conversions between number texts and values: decimal texts into doubles or rounded
 * integers, millivolts into two kinds of text, and an integer into eight lamp states. The readers
 * are told which blanks may stand around the number, so the same reply text can be refused with
 * kEntryBlanks and read with kReplyBlanks. A text that is no number gives an empty result from
 * each reader, but a number too large becomes infinity as a double and an empty result as an
 * integer.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>

#include "instruments/zaq415.h"
#include "numbers/numbers.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The text owns its characters because some cases are built at run time. The blanks are only a
// view, so they must refer to characters that outlive the registered parameters. An empty expected
// value means that the text must be refused.
struct ReadCase {
    std::string text;
    std::string_view blanks;
    std::optional<double> expected;
};

// GoogleTest finds this overload by the argument's type and uses it to print the parameter. The
// cut at 40 characters keeps the cases with 100,000 digits from flooding the output.
void PrintTo(const ReadCase& c, std::ostream* out) {
    *out << '"' << (c.text.size() > 40 ? c.text.substr(0, 40) + "..." : c.text) << '"';
}

class ReadDecimalTest : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadDecimalTest, ReadsOnlyPlainDecimals) {
    const ReadCase& c = GetParam();
    const std::optional<double> read = readDecimal(c.text, c.blanks);
    // A mismatch ends the test here, so the dereference of the expected value below is reached
    // only when both sides hold one.
    ASSERT_EQ(read.has_value(), c.expected.has_value());
    if (read) {
        EXPECT_EQ(*read, *c.expected);
        // Equality cannot tell -0.0 from 0.0, so the sign is compared separately; "-1e-400" must
        // give the negative zero.
        EXPECT_EQ(std::signbit(*read), std::signbit(*c.expected));
    }
}

// A digit on one side of the point is enough, so both "5." and ".5" are numbers, and "-.5e1" is
// -5.
INSTANTIATE_TEST_SUITE_P(
    Numbers, ReadDecimalTest,
    testing::Values(ReadCase{"0", kEntryBlanks, 0.0}, ReadCase{"255", kEntryBlanks, 255.0},
                    ReadCase{"007", kEntryBlanks, 7.0}, ReadCase{"  12.5  ", kEntryBlanks, 12.5},
                    ReadCase{"+3", kEntryBlanks, 3.0}, ReadCase{"-5", kEntryBlanks, -5.0},
                    ReadCase{"5.", kEntryBlanks, 5.0}, ReadCase{".5", kEntryBlanks, 0.5},
                    ReadCase{"-.5e1", kEntryBlanks, -5.0}, ReadCase{"1e3", kEntryBlanks, 1000.0},
                    ReadCase{"1E+3", kEntryBlanks, 1000.0}, ReadCase{"2.5e-1", kEntryBlanks, 0.25},
                    ReadCase{"255.0", kEntryBlanks, 255.0}));

// Overflow and underflow are results, not refusals: they give infinity or zero with the sign of
// the text. Digits and exponent have to be weighed together, since "0.001e310" is a finite 1e307
// and a 1 with 400 zeros and "e-400" is exactly 1. Exponents too long for a built-in integer type
// must still be understood, and with a zero in front they still give zero.
INSTANTIATE_TEST_SUITE_P(
    Extremes, ReadDecimalTest,
    testing::Values(ReadCase{"1e400", kEntryBlanks, kInf}, ReadCase{"-1e400", kEntryBlanks, -kInf},
                    ReadCase{"1e99999999999999999999999", kEntryBlanks, kInf},
                    ReadCase{std::string(100000, '9'), kEntryBlanks, kInf},
                    ReadCase{"0.001e310", kEntryBlanks, 1e307},
                    ReadCase{"1e-400", kEntryBlanks, 0.0}, ReadCase{"-1e-400", kEntryBlanks, -0.0},
                    ReadCase{"1000e-330", kEntryBlanks, 0.0},
                    ReadCase{"0e99999999999999999999999", kEntryBlanks, 0.0},
                    ReadCase{"0." + std::string(100000, '0') + "1", kEntryBlanks, 0.0},
                    ReadCase{"1" + std::string(400, '0') + "e-400", kEntryBlanks, 1.0}));

// The whole text between the blanks must be a number, so "1 2" and "1e" are refused instead of
// being read as 1. Tabs and line ends do not count as blanks in an entry.
INSTANTIATE_TEST_SUITE_P(
    NotNumbers, ReadDecimalTest,
    testing::Values(
        ReadCase{"", kEntryBlanks, std::nullopt}, ReadCase{"   ", kEntryBlanks, std::nullopt},
        ReadCase{"abc", kEntryBlanks, std::nullopt}, ReadCase{"inf", kEntryBlanks, std::nullopt},
        ReadCase{"-inf", kEntryBlanks, std::nullopt}, ReadCase{"nan", kEntryBlanks, std::nullopt},
        ReadCase{"Infinity", kEntryBlanks, std::nullopt},
        ReadCase{"0x10", kEntryBlanks, std::nullopt},
        ReadCase{"\uFF11\uFF12", kEntryBlanks, std::nullopt},
        ReadCase{"1,000", kEntryBlanks, std::nullopt}, ReadCase{"+", kEntryBlanks, std::nullopt},
        ReadCase{"-", kEntryBlanks, std::nullopt}, ReadCase{".", kEntryBlanks, std::nullopt},
        ReadCase{"-.", kEntryBlanks, std::nullopt}, ReadCase{"e3", kEntryBlanks, std::nullopt},
        ReadCase{"1e", kEntryBlanks, std::nullopt}, ReadCase{"1e+", kEntryBlanks, std::nullopt},
        ReadCase{"1.2.3", kEntryBlanks, std::nullopt}, ReadCase{"--1", kEntryBlanks, std::nullopt},
        ReadCase{"- 1", kEntryBlanks, std::nullopt}, ReadCase{"1 2", kEntryBlanks, std::nullopt},
        ReadCase{"\t5", kEntryBlanks, std::nullopt},
        ReadCase{"5\r\n", kEntryBlanks, std::nullopt}));

// Tabs, carriage returns and line feeds are trimmed here, but a vertical tab is not. Leading
// letters are refused too, so a caller has to remove any prefix before reading.
INSTANTIATE_TEST_SUITE_P(Replies, ReadDecimalTest,
                         testing::Values(ReadCase{"5\r\n", kReplyBlanks, 5.0},
                                         ReadCase{" \t5\t\r\n", kReplyBlanks, 5.0},
                                         ReadCase{"-1\r\n", kReplyBlanks, -1.0},
                                         ReadCase{"2.5\n", kReplyBlanks, 2.5},
                                         ReadCase{"\r\n", kReplyBlanks, std::nullopt},
                                         ReadCase{"5\v", kReplyBlanks, std::nullopt},
                                         ReadCase{"AB5\r\n", kReplyBlanks, std::nullopt}));

// An empty expected value stands both for a text that is no number and for one whose rounded value
// does not fit the integer type.
struct IntegerCase {
    std::string text;
    std::optional<int32_t> expected;
};

// Rounding to the nearest integer, ties to the even one, on the number as written.
TEST(ReadIntegerTest, RoundsTheDigitsAsWritten) {
    // Going through a double would fail here: 4.5000000000000001 becomes 4.5 and rounds to the
    // even 4, while its digits lie past the tie and give 5. The range is judged after rounding,
    // which makes its two ends differ: 2147483647.5 goes to the even 2147483648 and is refused,
    // but -2147483648.5 goes to the even -2147483648 and fits. That value is written as
    // -2147483647 - 1 because 2147483648 does not fit a 32-bit int literal.
    const IntegerCase cases[] = {
        {"12.5", 12},
        {"13.5", 14},
        {"-12.5", -12},
        {"-13.5", -14},
        {"0.5", 0},
        {"-0.5", 0},
        {"-1.5", -2},
        {"2.5", 2},
        {"3.5", 4},
        {"255", 255},
        {"255.0", 255},
        {"007", 7},
        {".5", 0},
        {"5.", 5},
        {"  12.5  ", 12},
        // Digits past the tie decide, however far they stand; a double would have dropped them.
        {"4.5000000000000001", 5},
        {"2.50000000000000001", 3},
        {"12.5000000000000001", 13},
        {"-2.50000000000000001", -3},
        {"0.5000000000000000000001", 1},
        {"1.4999999999999999999", 1},
        {"2.4999999999999996", 2},
        {"0.49999999999999994", 0},
        {"2.5" + std::string(100000, '0') + "1", 3},
        {"2.5" + std::string(100000, '0'), 2},
        // The exponent moves the point before the digits are rounded.
        {"2.5E0", 2},
        {"25E-1", 2},
        {"0.25e1", 2},
        {"35e-1", 4},
        {"-.5e1", -5},
        {"1e3", 1000},
        {"1E+9", 1000000000},
        {"1.5e-1", 0},
        {"5e-1", 0},
        {"5000001e-7", 1},
        {"0.0000000000000000000000015e24", 2},
        {"1" + std::string(400, '0') + "e-400", 1},
        {"0." + std::string(100000, '0') + "5", 0},
        {"0e99999999999999999999999", 0},
        {"5e-99999999999999999999999", 0},
        // The 32-bit range, after rounding.
        {"2147483647.4", 2147483647},
        {"2147483647.4999999999999999", 2147483647},
        {"2147483647.5", std::nullopt},
        {"2147483648", std::nullopt},
        {"-2147483648.5", -2147483647 - 1},
        {"-2147483648.5000000000000001", std::nullopt},
        {"-2147483649", std::nullopt},
        {"1e10", std::nullopt},
        {"00000000000000000000002147483647", 2147483647},
        {"1e400", std::nullopt},
        {"-1e400", std::nullopt},
        {"1e99999999999999999999999", std::nullopt},
        {std::string(100000, '9'), std::nullopt},
        // Not numbers.
        {"", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"0x10", std::nullopt},
        {"1,000", std::nullopt},
        {"1e", std::nullopt},
        {".", std::nullopt},
        {"\t5", std::nullopt},
    };
    for (const IntegerCase& c : cases)
        EXPECT_EQ(readInt32(c.text, kEntryBlanks), c.expected) << c.text.substr(0, 40);
}

// Other blanks leave the rounding unchanged: the tie 2.5 still goes to 2, and 4.5000000000000001
// still gives 5.
TEST(ReadIntegerTest, RepliesAllowTabsAndLineEnds) {
    const IntegerCase cases[] = {
        {"5\r\n", 5},           {" \t5\t\r\n", 5},     {"-1\r\n", -1},
        {"2.5\n", 2},           {"3.5\r\n", 4},        {"4.5000000000000001\r\n", 5},
        {"\r\n", std::nullopt}, {"5\v", std::nullopt}, {"AB5\r\n", std::nullopt},
    };
    for (const IntegerCase& c : cases)
        EXPECT_EQ(readInt32(c.text, kReplyBlanks), c.expected) << c.text;
}

// The limits follow the same tie rule as in 32 bits: 32767.5 would become 32768 and is refused,
// while -32768.5 becomes -32768 and is kept. A value out of range must not wrap or clamp.
TEST(ReadIntegerTest, SixteenBitRangeIsChecked) {
    const struct {
        const char* text;
        std::optional<int16_t> expected;
    } cases[] = {
        {" 1", 1},
        {" 30", 30},
        {"3000", 3000},
        {"30.5", 30},
        {"32766.5", 32766},
        {"32767.4", 32767},
        {"32767.4999999999999", 32767},
        {"32767.5", std::nullopt},
        {"-32768.5", -32768},
        {"-32768.50000000000001", std::nullopt},
        {"-32769", std::nullopt},
        {"1e10", std::nullopt},
        {"nan", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(readInt16(c.text, kEntryBlanks), c.expected) << c.text;
}

// Ties are handled differently from readInt32: 0.25 shows as 0.3, where ties to even would give
// 0.2. The minus sign depends on the rounded value, so -0.04 shows as 0.0 but -0.05 as -0.1.
TEST(MillivoltDisplayTextTest, NearestTenthWithHalvesAwayFromZero) {
    const struct {
        double millivolts;
        const char* expected;
    } cases[] = {
        {0.0, "0.0"},
        {-0.0, "0.0"},
        {0.04, "0.0"},
        {-0.04, "0.0"},
        {-0.05, "-0.1"},
        {0.5, "0.5"},
        {1.25, "1.3"},
        {-1.25, "-1.3"},
        {0.25, "0.3"},
        {7.0, "7.0"},
        {3.75, "3.8"},
        {5118.75, "5118.8"},
        {-5118.75, "-5118.8"},
        {10237.5, "10237.5"},
        {-10240.0, "-10240.0"},
        {8.75, "8.8"},
        {-8.75, "-8.8"},
        {-5117.5, "-5117.5"},
        {10235.0, "10235.0"},
        // The ends of what a 16-bit position is worth in the widest range.
        {153595.0, "153595.0"},
        {-174080.0, "-174080.0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(millivoltDisplayText(c.millivolts), c.expected) << c.millivolts;
}

// Every value a position can have, in whole 1/40 mV, shown by integer arithmetic: a quarter of it
// in tenths, halves away from zero.
TEST(MillivoltDisplayTextTest, EveryPositionOfEveryRange) {
    for (int16_t range = 0; range < 6; ++range) {
        // The counter is an int because an int16_t can never exceed 32767, so the loop would not
        // end.
        for (int position = -32768; position <= 32767; ++position) {
            const double millivolts =
                instruments::PositionToMillivolts(range, static_cast<int16_t>(position));
            const auto fortieths = static_cast<long>(millivolts * 40.0);
            // Proves that the cast cut nothing off, so the integer arithmetic below starts from
            // the exact voltage.
            ASSERT_EQ(static_cast<double>(fortieths), millivolts * 40.0);
            // Adding 2 before dividing by 4 sends halves upwards, and taking the absolute value
            // first makes that away from zero for both signs. For 1.25 mV, 50 fortieths give 52 /
            // 4 = 13 tenths, shown as 1.3.
            const long tenths = (std::labs(fortieths) + 2) / 4;
            // The sign comes from the fortieths, as the tenths are never negative, and is left out
            // when the tenths are zero.
            const std::string expected = (fortieths < 0 && tenths != 0 ? "-" : "") +
                                         std::to_string(tenths / 10) + "." +
                                         std::to_string(tenths % 10);
            ASSERT_EQ(millivoltDisplayText(millivolts), expected) << range << " at " << position;
        }
    }
}

// Rounding to fifteen digits hides binary noise: 0.1 + 0.2 is slightly above 0.3 as a double but
// is written as 0.3. Trailing zeros after the point are dropped, and large or small values are
// written out without an exponent, with zeros filling the places past the fifteenth digit.
// Infinities and NaN have no text.
TEST(VoltageNumberTextTest, PlainDecimalWithFifteenSignificantDigits) {
    const struct {
        double millivolts;
        std::optional<std::string> expected;
    } cases[] = {
        {0.0, "0"},
        {-0.0, "0"},
        {10237.5, "10237.5"},
        {-10240.0, "-10240"},
        {10235.0, "10235"},
        {1.3, "1.3"},
        {0.5, "0.5"},
        {-0.5, "-0.5"},
        {-5117.5, "-5117.5"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3.0, "0.333333333333333"},
        {-2.0 / 3.0, "-0.666666666666667"},
        {123456789012345678.0, "123456789012346000"},
        {1e-5, "0.00001"},
        {1e20, "100000000000000000000"},
        {kInf, std::nullopt},
        {-kInf, std::nullopt},
        {kNaN, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(voltageNumberText(c.millivolts), c.expected) << c.millivolts;
}

// Bits above the eighth are ignored, so 257, which is 256 + 1, lights only lamp 0. Negative values
// light none, although the low eight bits of -1 are all set in two's complement.
TEST(LampBitsTest, EightLowBitsOfNonNegativeValues) {
    const struct {
        int32_t value;
        unsigned litMask;  // bit k set: lamp k lit
    } cases[] = {
        {0, 0x00},
        {1, 0x01},
        {5, 0x05},
        {12, 0x0C},
        {128, 0x80},
        {255, 0xFF},
        {256, 0x00},
        {257, 0x01},
        {std::numeric_limits<int32_t>::max(), 0xFF},
        {-1, 0x00},
        {-5, 0x00},
        {-255, 0x00},
        {std::numeric_limits<int32_t>::min(), 0x00},
    };
    for (const auto& c : cases) {
        const std::array<bool, 8> lit = lampBits(c.value);
        // Lamp k is compared with bit k, the lowest bit first: 12 is 0x0C, so lamps 2 and 3 are
        // lit.
        for (unsigned k = 0; k < 8; ++k)
            EXPECT_EQ(lit[k], ((c.litMask >> k) & 1u) != 0) << c.value << " bit " << k;
    }
}

}  // namespace
