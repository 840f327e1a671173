/*
 * Checks how a timeout in milliseconds becomes a driver code, first through the conversion alone
 * and then through GpSetTimeout on an open bus. The conversion picks the shortest wait that is
 * long enough. GpSetTimeout rounds its value to whole milliseconds, stores that in the entry,
 * converts it and hands the code to ibtmo with the entry's descriptor, so the tests look at the
 * stored time and at the recorded call.
 */
#include <chrono>
#include <cstdint>
#include <limits>
#include <ostream>
#include <vector>

#include "gpib/timeout_codes.h"
#include "tests/bus/bus_fixture.h"

namespace bus_test {
namespace {

// Each pair of rows stands on both sides of a bound: 300 ms still takes code 10, 301 ms takes 11.
// Zero, negative values and anything above 1000000 give code 0.
TEST(TimeoutCode, EveryBoundAndTheValueAfterIt) {
    const struct {
        int32_t ms;
        int16_t code;
    } cases[] = {
        {std::numeric_limits<int32_t>::min(), 0},
        {-5, 0},
        {0, 0},
        {1, 5},
        {2, 6},
        {3, 6},
        {4, 7},
        {10, 7},
        {11, 8},
        {30, 8},
        {31, 9},
        {100, 9},
        {101, 10},
        {300, 10},
        {301, 11},
        {1000, 11},
        {1001, 12},
        {3000, 12},
        {3001, 13},
        {10000, 13},
        {10001, 14},
        {30000, 14},
        {30001, 15},
        {100000, 15},
        {100001, 16},
        {300000, 16},
        {300001, 17},
        {1000000, 17},
        {1000001, 0},
        {std::numeric_limits<int32_t>::max(), 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(bus::MGPNI::GpTimeoutCode(c.ms), c.code) << c.ms << " ms";
    }
}

// Every timeout from 1 ms to the longest code's takes the code whose wait is the shortest that
// lasts it, so a transfer never gives up before the milliseconds asked.
TEST(TimeoutCode, WaitsAtLeastTheMillisecondsAskedAndTheCodeBeforeLess) {
    using std::chrono::milliseconds;
    for (int32_t ms = 1; ms <= 1000000; ++ms) {
        // For 301 ms this gives code 11, which lasts 1000 ms; code 10 lasts 300 ms and would end
        // too early.
        const int16_t code = bus::MGPNI::GpTimeoutCode(ms);
        ASSERT_GE(gpib::timeoutDuration(code), milliseconds(ms)) << ms << " ms";
        // Below code 1 there is only code 0, which stands for no timeout and not for a shorter
        // wait.
        if (code > 1) {
            ASSERT_LT(gpib::timeoutDuration(code - 1), milliseconds(ms)) << ms << " ms";
        }
    }
}

// GpSetTimeout on address 3 (descriptor 2) of an open bus.
struct TimeoutCase {
    double value;
    // The value after rounding, which is what the entry stores.
    int32_t ms;
    long code;
};

void PrintTo(const TimeoutCase& c, std::ostream* out) {
    *out << c.value << " -> " << c.ms << " ms, code " << c.code;
}

class SetTimeoutTest : public BusTest, public ::testing::WithParamInterface<TimeoutCase> {};

TEST_P(SetTimeoutTest, StoresRoundedMillisecondsAndHandsTheirCode) {
    openBus({3});
    driver.answer(Call::ibtmo, DriverAnswer::status(0x0120, 0));

    EXPECT_EQ(bus.GpSetTimeout(3, GetParam().value), 0x0120);

    EXPECT_EQ(asked(driver.calls), (std::vector<AskedCall>{ibtmo(2, GetParam().code)}));
    EXPECT_EQ(bus.GpDevices[3].TimeoutMs, GetParam().ms);
    EXPECT_EQ(bus.GpLastStatus, (bus::GpStatus{0x0120, 0}));
}

// Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4. So 0.5 becomes 0 and gets code
// 0. Rounding comes before the conversion: 10.6 becomes 11 and takes code 8, where 10 would take
// 7. Negative values are stored as they are, with code 0.
INSTANTIATE_TEST_SUITE_P(
    Values, SetTimeoutTest,
    ::testing::Values(TimeoutCase{3000, 3000, 12}, TimeoutCase{100, 100, 9}, TimeoutCase{1, 1, 5},
                      TimeoutCase{0, 0, 0}, TimeoutCase{-1, -1, 0}, TimeoutCase{-32768, -32768, 0},
                      TimeoutCase{32767, 32767, 15}, TimeoutCase{2.5, 2, 6}, TimeoutCase{3.5, 4, 7},
                      TimeoutCase{0.5, 0, 0}, TimeoutCase{1.5, 2, 6}, TimeoutCase{-0.5, 0, 0},
                      TimeoutCase{2.4999, 2, 6}, TimeoutCase{10.6, 11, 8},
                      TimeoutCase{32766.5, 32766, 15}, TimeoutCase{-32768.5, -32768, 0}));

TEST_F(BusTest, SetTimeoutOnTheBoardAddressChangesTheBoardEntryOnly) {
    openBus({0});  // board descriptor 1, table entry 0 descriptor 2

    bus.GpSetTimeout(0, 3000);

    // Address 0 means the board here, even with a device open at 0: the call goes to descriptor 1
    // and the device's entry keeps its 1000 ms.
    EXPECT_EQ(asked(driver.calls), (std::vector<AskedCall>{ibtmo(1, 12)}));
    EXPECT_EQ(bus.GpHostEntry.TimeoutMs, 3000);
    EXPECT_EQ(bus.GpDevices[0].TimeoutMs, 1000);
    EXPECT_EQ(bus::MGPNI::GpTimeoutCode(bus.GpDevices[0].TimeoutMs), 11);
}

// An entry dropped from the list keeps its descriptor, and GpSetTimeout does not test for use.
TEST_F(BusTest, SetTimeoutUsesAnEntryNoLongerInUseAsItStands) {
    openBus({3, 7});  // address 7 gets descriptor 3
    const std::vector<int16_t> list = {5, -1};
    // Opens address 5 in place of 3 and 7. Address 7 loses its mark but still holds descriptor 3.
    ASSERT_EQ(bus.GpInit(0, list), gpib::sta::CMPL);
    ASSERT_EQ(bus.GpDevices[7].PrimaryAddr, -1);
    driver.calls.clear();

    bus.GpSetTimeout(7, 100);

    // The old descriptor 3 is used, with code 9 for 100 ms.
    EXPECT_EQ(asked(driver.calls), (std::vector<AskedCall>{ibtmo(3, 9)}));
    EXPECT_EQ(bus.GpDevices[7].TimeoutMs, 100);
}

TEST_F(BusTest, SetTimeoutReturnsTheDriversFailure) {
    openBus({3});
    driver.answer(Call::ibtmo, DriverAnswer::status(0x8000, 4));

    EXPECT_EQ(bus.GpSetTimeout(3, 3000), 0x8000);
    EXPECT_EQ(bus.GpLastStatus, (bus::GpStatus{0x8000, 4}));
}

}  // namespace
}  // namespace bus_test
