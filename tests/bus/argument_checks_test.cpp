/*
 * Checks how the bus layer treats arguments at and beyond the edges of its address table (0 to
 * 30), its timeout range and its read count. Calls with a bad argument must come back as ERR with
 * EARG before anything reaches the driver, leaving the opened bus as it was. The parameterised
 * suite runs one refusal per case on a bus that is already open; the plain tests cover what a
 * refused read leaves alone, where an address list ends, and the highest address still accepted.
 */
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "tests/bus/bus_fixture.h"

namespace bus_test {
namespace {

// NaN compares false with every bound, so a check that only asks whether a value is too small or
// too large would let it through.
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

uint16_t initWith(bus::MGPNI& layer, std::vector<int16_t> list) {
    return layer.GpInit(0, list);
}

uint16_t readWith(bus::MGPNI& layer, int16_t address, int32_t count) {
    std::string buffer(100, '#');
    return layer.GpRead(address, buffer, count);
}

// An argument that would reach the table or the driver out of range.
struct Refusal {
    const char* name;
    // Takes the layer as an argument because the cases are built before any fixture, and so any
    // bus, exists.
    std::function<uint16_t(bus::MGPNI&)> call;
};

// Named in the test listing by its name, not by its bytes.
void PrintTo(const Refusal& c, std::ostream* out) {
    *out << c.name;
}

class RefusalTest : public BusTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(RefusalTest, FailsWithEargAndNoAskedCall) {
    openBus({3, 30});
    // Copied before the call, so that a refused GpInit that had already altered the tables would
    // show up below.
    const auto devices = bus.GpDevices;
    const auto host = bus.GpHostEntry;

    EXPECT_EQ(GetParam().call(bus), 0x8000);

    // openBus cleared the calls, so a call found here was made by the refused one.
    EXPECT_TRUE(driver.calls.empty());
    EXPECT_EQ(bus.GpLastStatus, (bus::GpStatus{0x8000, 4}));
    EXPECT_EQ(bus.GpStatusText(), "STA:&H8000< ERR > err:EARG<Invalid argument>");
    EXPECT_EQ(bus.GpOpened, 1);
    EXPECT_EQ(bus.GpDevices, devices);
    EXPECT_EQ(bus.GpHostEntry, host);
}

// 31 is the first address past the table. 32767.5 rounds to 32768 and -32768.6 to -32769, each
// just outside int16.
INSTANTIATE_TEST_SUITE_P(
    Arguments, RefusalTest,
    ::testing::Values(
        Refusal{"TimeoutAddressAboveTable", [](auto& b) { return b.GpSetTimeout(31, 3000); }},
        Refusal{"TimeoutAddressNegative", [](auto& b) { return b.GpSetTimeout(-1, 3000); }},
        Refusal{"TimeoutNan", [](auto& b) { return b.GpSetTimeout(3, kNan); }},
        Refusal{"TimeoutInfinite", [](auto& b) { return b.GpSetTimeout(3, kInfinity); }},
        Refusal{"TimeoutMinusInfinite", [](auto& b) { return b.GpSetTimeout(3, -kInfinity); }},
        Refusal{"TimeoutRoundsAboveInt16", [](auto& b) { return b.GpSetTimeout(3, 32767.5); }},
        Refusal{"TimeoutAboveInt16", [](auto& b) { return b.GpSetTimeout(3, 32768); }},
        Refusal{"TimeoutRoundsBelowInt16", [](auto& b) { return b.GpSetTimeout(3, -32768.6); }},
        Refusal{"TimeoutHuge", [](auto& b) { return b.GpSetTimeout(3, 1e300); }},
        Refusal{"WriteAddressAboveTable", [](auto& b) { return b.GpWrite(31, ":OUT LD1,0,1"); }},
        Refusal{"WriteAddressNegative", [](auto& b) { return b.GpWrite(-1, ":OUT LD1,0,1"); }},
        Refusal{"ReadAddressAboveTable", [](auto& b) { return readWith(b, 31, 100); }},
        Refusal{"ReadAddressNegative", [](auto& b) { return readWith(b, -32768, 100); }},
        Refusal{"ReadCountNegative", [](auto& b) { return readWith(b, 3, -1); }},
        Refusal{"ReadCountMostNegative",
                [](auto& b) { return readWith(b, 3, std::numeric_limits<int32_t>::min()); }},
        Refusal{"InitListedAddressAboveTable",
                [](auto& b) {
                    // The valid 3 comes first: the whole list has to be checked before the first
                    // device is opened, or calls would already have been made.
                    return initWith(b, {3, 31, -1});
                }},
        Refusal{"InitListWithoutEndAboveTable",
                [](auto& b) {
                    // With no negative element to close it, the list runs to its size, so 100 is
                    // still read and refused.
                    return initWith(b, {5, 100});
                }},
        Refusal{"InitLargestAddress",
                [](auto& b) {
                    return initWith(b, {32767, -1});
                }}),
    CaseName());

TEST_F(BusTest, RefusedReadLeavesCountAndBuffer) {
    openBus({3});
    const struct {
        int16_t address;
        int32_t count;
    } cases[] = {{3, -1}, {3, -100}, {31, 100}, {-1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        std::string buffer = "unchanged";
        int32_t count = c.count;

        EXPECT_EQ(bus.GpRead(c.address, buffer, count), 0x8000);

        // GpRead takes the count by reference and could write to it; a refusal must not.
        EXPECT_EQ(count, c.count);
        EXPECT_EQ(buffer, "unchanged");
    }
    EXPECT_TRUE(driver.calls.empty());
}

// The list is not read past its end, its 31st element or its first negative element, so what
// lies beyond is never refused.
TEST(AddressListEnd, ElementsBeyondTheEndAreNotRead) {
    std::vector<int16_t> thirtyOneThenBad;
    for (int16_t address = 0; address <= 30; ++address) {
        thirtyOneThenBad.push_back(address);
    }
    // The 32nd element, one past the 31 that are read.
    thirtyOneThenBad.push_back(99);
    const std::vector<std::vector<int16_t>> lists = {{3, -1, 99}, {-5, 31}, thirtyOneThenBad};
    for (const auto& list : lists) {
        SCOPED_TRACE(list.size());
        // A new driver and layer for each list, so that the first recorded call belongs to this
        // GpInit.
        test_support::RecordingDriver driver;
        bus::MGPNI layer(driver);

        EXPECT_EQ(layer.GpInit(0, list), gpib::sta::CMPL);
        EXPECT_EQ(asked(driver.calls).front(), ibdev(0));
    }
}

TEST_F(BusTest, HighestAddressIsAccepted) {
    openBus({30});  // descriptor 2
    std::string buffer(10, '#');
    // A count of 0 asks for the buffer's whole length, hence the 10 in the expected ibrd.
    int32_t count = 0;

    bus.GpSetTimeout(30, 3000);
    bus.GpWrite(30, "X");
    bus.GpRead(30, buffer, count);

    EXPECT_EQ(asked(driver.calls),
              (std::vector<AskedCall>{
                  ibtmo(2, 12), {Call::ibwrt, {2, 1}, "X"}, {Call::ibrd, {2, 10}, {}}}));
}

}  // namespace
}  // namespace bus_test
