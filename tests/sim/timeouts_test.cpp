// The waiting time of each timeout code, as the bench uses it with --real-time.
#include <gtest/gtest.h>

#include "sim/timeouts.h"

namespace {

using namespace std::chrono_literals;

TEST(Timeouts, EachCodeWaitsTheDriversTime) {
    EXPECT_EQ(sim::timeoutDuration(0),
              std::nullopt);  // no timeout: a wait lasts as long as it takes
    const std::vector<std::pair<int, std::chrono::microseconds>> table = {
        {1, 10us}, {4, 300us}, {5, 1ms},    {6, 3ms},   {7, 10ms},
        {8, 30ms}, {9, 100ms}, {10, 300ms}, {11, 1s},   {12, 3s},
        {13, 10s}, {14, 30s},  {15, 100s},  {16, 300s}, {17, 1000s},
    };
    for (const auto& [code, duration] : table)
        EXPECT_EQ(sim::timeoutDuration(code), duration) << code;
}

}  // namespace
