/*
 * Checks the arithmetic that turns a range index and a slider position into millivolts, and the
 * text shown for the result. Range indexes 0 to 5 each have their own step and starting voltage,
 * while the indexes tried outside them give 0.0 mV. Tables pin the zero position and both ends of
 * the ranges, a sweep pins the steps in between, and the last test hands the computed value to
 * millivoltDisplayText.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "instruments/zaq415.h"
#include "numbers/numbers.h"

namespace {

using instruments::PositionToMillivolts;
using instruments::RangeZeroPosition;

TEST(RangeZeroPositionTest, PositionWorthZeroPerRange) {
    const struct {
        int16_t range;
        int16_t expected;
    } cases[] = {
        {-32768, 0}, {-1, 0},   {0, 0},    {1, 0}, {2, 2048},
        {3, 2048},   {4, 4095}, {5, 4095}, {6, 0}, {32767, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RangeZeroPosition(c.range), c.expected) << c.range;
        // The two functions must agree on where zero lies: in range 2, 2048 steps of 5 mV up from
        // -10240 mV come to exactly 0.0.
        EXPECT_EQ(PositionToMillivolts(c.range, RangeZeroPosition(c.range)), 0.0) << c.range;
    }
}

TEST(PositionToMillivoltsTest, EndsOfEachRange) {
    const struct {
        int16_t range;
        int16_t position;
        double expected;
    } cases[] = {
        {0, 0, 0.0},
        {0, 4095, 10237.5},
        {1, 0, 0.0},
        {1, 4095, 5118.75},
        {2, 0, -10240.0},
        {2, 4095, 10235.0},
        {3, 0, -5120.0},
        {3, 4095, 5117.5},
        {4, 0, -10237.5},
        {4, 4095, 0.0},
        {5, 0, -5118.75},
        {5, 4095, 0.0},
        {-1, 4095, 0.0},
        {6, 4095, 0.0},
        // Positions a slider cannot take are still computed exactly, not wrapped in 16 bits.
        {2, 32767, 153595.0},
        {2, -32768, -174080.0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PositionToMillivolts(c.range, c.position), c.expected)
            << c.range << " at " << c.position;
}

TEST(PositionToMillivoltsTest, EveryStepOfASliderAddsTheRangesStep) {
    // These steps and the voltages built from them are exact in binary, so the differences are
    // compared without a tolerance.
    const double steps[] = {2.5, 1.25, 5.0, 2.5, 2.5, 1.25};
    for (int16_t range = 0; range < 6; ++range) {
        for (int16_t position = 1; position <= 4095; ++position) {
            const double step = PositionToMillivolts(range, position) -
                                PositionToMillivolts(range, int16_t(position - 1));
            ASSERT_EQ(step, steps[range]) << range << " at " << position;
        }
    }
}

TEST(PositionToMillivoltsTest, DisplayedAsTenths) {
    const struct {
        int16_t range;
        int16_t position;
        const char* display;
    } cases[] = {
        {0, 1, "2.5"},       {0, 4095, "10237.5"}, {1, 1, "1.3"},      {1, 3, "3.8"},
        {1, 4095, "5118.8"}, {2, 0, "-10240.0"},   {2, 2047, "-5.0"},  {2, 4095, "10235.0"},
        {3, 0, "-5120.0"},   {3, 4095, "5117.5"},  {4, 0, "-10237.5"}, {4, 4095, "0.0"},
        {5, 0, "-5118.8"},   {5, 4094, "-1.3"},    {5, 4095, "0.0"},   {-1, 100, "0.0"},
    };
    // Only the 1.25 mV steps need rounding here: position 3 of range 1 is 3.75 mV and shows as
    // 3.8.
    for (const auto& c : cases)
        EXPECT_EQ(millivoltDisplayText(PositionToMillivolts(c.range, c.position)), c.display)
            << c.range << " at " << c.position;
}

}  // namespace
