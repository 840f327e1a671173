// The timeout codes: what each one waits, and which one a wait of a given length takes.
#include "gpib/timeout_codes.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>

namespace {

using namespace std::chrono_literals;
using std::chrono::microseconds;

// Points of NI-488.2's table of ibtmo values: TNONE 0, T10us 1, T300us 4, T1ms 5, T3s 12, T10s 13,
// T1000s 17; nothing beyond.
TEST(TimeoutCodes, WaitTheDocumentedTimes) {
    const struct {
        int code;
        std::optional<microseconds> wait;
    } documented[] = {
        {0, std::nullopt}, {1, 10us},          {2, 30us},          {4, 300us}, {5, 1ms},
        {9, 100ms},        {11, 1s},           {12, 3s},           {13, 10s},  {16, 300s},
        {17, 1000s},       {-1, std::nullopt}, {18, std::nullopt},
    };
    for (const auto& point : documented)
        EXPECT_EQ(gpib::timeoutDuration(point.code), point.wait) << point.code;
}

// Every code waits longer than the one before, by a factor of three or of ten thirds.
TEST(TimeoutCodes, EachWaitsLongerThanTheOneBefore) {
    for (int code = 2; code <= gpib::kLongestTimeoutCode; ++code) {
        const auto shorter = *gpib::timeoutDuration(code - 1);
        const auto longer = *gpib::timeoutDuration(code);
        EXPECT_TRUE(longer == 3 * shorter || 3 * longer == 10 * shorter) << code;
    }
}

// A wait takes the code of the shortest timeout that waits at least as long; none for no time
// and for more than the longest.
TEST(TimeoutCodes, AWaitTakesTheShortestCodeThatLastsIt) {
    EXPECT_EQ(gpib::timeoutCode(0us), 0);
    EXPECT_EQ(gpib::timeoutCode(-1us), 0);
    EXPECT_EQ(gpib::timeoutCode(1000s + 1us), 0);
    for (microseconds wait = 1us; wait <= 1000s; wait = wait * 11 / 10 + 1us) {
        const int code = gpib::timeoutCode(wait);
        ASSERT_GE(code, 1) << wait.count();
        EXPECT_GE(gpib::timeoutDuration(code), wait) << wait.count();
        if (code > 1) {
            EXPECT_LT(gpib::timeoutDuration(code - 1), wait) << wait.count();
        }
    }
    for (int code = 1; code <= gpib::kLongestTimeoutCode; ++code)
        EXPECT_EQ(gpib::timeoutCode(*gpib::timeoutDuration(code)), code);
}

}  // namespace
