/*
 * Opens, closes and clears the bus against a scripted driver that records its calls, then checks
 * the exact order of those calls, the returned status and the state left in the bus object.
 * Expected calls are built from the fixture's helpers, with descriptors counted up from 1 in the
 * order of opening: the board first, then the devices by ascending address. An answer has to be
 * scripted before the bus call it is meant for, and calls made during set-up are cleared before
 * the ones under test. The parameterised suites cover the shapes of the address list, failures
 * while opening and failures while closing; the other tests follow the state from one open or
 * close to the next.
 */
#include <algorithm>
#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "tests/bus/bus_fixture.h"

namespace bus_test {
namespace {

// Neither ERR (0x8000) nor TIMO (0x4000) is set, so this answer doesn't end an open or a close,
// yet it differs from the plain CMPL (0x0100) of the other calls.
constexpr int kDistinctStatus = 0x0124;  // CMPL CIC LACS: tells the last call's status apart

// The whole record of an entry just opened: only the address and the descriptor vary. The 1000 is
// the timeout in milliseconds.
bus::GpDeviceRecord defaults(int16_t address, int16_t descriptor) {
    return {address, 0, 13, 10, 13, 10, 1, 1000, descriptor};
}

// Counts by the kind of call and ignores the arguments, because the driver's scripted answers are
// numbered by kind as well.
std::ptrdiff_t occurrences(const std::vector<AskedCall>& calls, Call call) {
    return std::count_if(calls.begin(), calls.end(),
                         [&](const AskedCall& c) { return c.call == call; });
}

// GpInit on a bus with nothing open: the calls in order, and the entries left in use with the
// descriptors they were given.
struct InitSequence {
    const char* name;
    int16_t board;
    // Ends at the first negative element or, if there is none, at the end of the vector.
    std::vector<int16_t> list;
    std::vector<AskedCall> calls;
    std::vector<std::pair<int16_t, int16_t>> inUse;  // address, descriptor
};

// Named in the test listing by its name, not by its bytes.
void PrintTo(const InitSequence& c, std::ostream* out) {
    *out << c.name;
}

class InitSequenceTest : public BusTest, public ::testing::WithParamInterface<InitSequence> {};

TEST_P(InitSequenceTest, OpensBoardThenDevicesInAscendingOrder) {
    const auto& c = GetParam();
    const auto& last = c.calls.back();
    // Marks just the final call of the sequence. For OneDevice that is readdr(2), an ibconfig
    // after the board's three, so occurrence 4 is scripted. If GpInit returned the status of an
    // earlier call, the next check would fail.
    driver.answer(last.call, static_cast<int>(occurrences(c.calls, last.call)),
                  DriverAnswer::status(kDistinctStatus, 0));

    EXPECT_EQ(bus.GpInit(c.board, c.list), kDistinctStatus);

    EXPECT_EQ(asked(driver.calls), c.calls);
    EXPECT_EQ(bus.GpLastStatus, (bus::GpStatus{kDistinctStatus, 0}));
    EXPECT_EQ(bus.GpOpened, 1);
    // The board is opened first, so it holds descriptor 1 whatever its address.
    EXPECT_EQ(bus.GpHostEntry, defaults(c.board, 1));
    // Walks the whole table and not just the listed addresses, so an entry marked in use by
    // mistake is caught too.
    for (int16_t address = 0; address < bus::kDeviceCount; ++address) {
        SCOPED_TRACE(address);
        const auto listed = std::find_if(c.inUse.begin(), c.inUse.end(),
                                         [&](const auto& use) { return use.first == address; });
        const auto& entry = bus.GpDevices[static_cast<std::size_t>(address)];
        if (listed == c.inUse.end()) {
            EXPECT_EQ(entry.PrimaryAddr, -1);
        } else {
            // Compares the full record, so the defaults are checked along with the descriptor.
            EXPECT_EQ(entry, defaults(address, listed->second));
        }
    }
}

std::vector<AskedCall> allThirtyOne() {
    std::vector<AskedCall> calls = join({{ibdev(0), ibeos(1)}, boardConfig()});
    // The board took descriptor 1, so address 0 gets 2 and address 30 gets 32. With the board's
    // five calls and three for each of 31 devices, the list holds 98 calls.
    for (long address = 0; address <= 30; ++address) {
        calls.insert(calls.end(), {ibdev(address), ibeos(address + 2), readdr(address + 2)});
    }
    return calls;
}

std::vector<std::pair<int16_t, int16_t>> allThirtyOneInUse() {
    std::vector<std::pair<int16_t, int16_t>> inUse;
    for (int16_t address = 0; address <= 30; ++address) {
        inUse.emplace_back(address, static_cast<int16_t>(address + 2));
    }
    return inUse;
}

std::vector<int16_t> zeroToThirty() {
    std::vector<int16_t> list;
    // Counts down, so the ascending order expected of the calls must come from GpInit and not from
    // the list. There is no negative end mark either.
    for (int16_t address = 30; address >= 0; --address) {
        list.push_back(address);
    }
    return list;
}

// Descriptors follow the order of opening, not of listing: {7, 3, -1} gives 2 to address 3 and 3
// to address 7. A repeated address is opened once. A list that starts with -1 opens the board
// alone, even though 5 follows. Address 0 in the list becomes a device with descriptor 2, beside
// the board's own descriptor 1.
INSTANTIATE_TEST_SUITE_P(
    Lists, InitSequenceTest,
    ::testing::Values(
        InitSequence{"OneDevice",
                     0,
                     {5, -1},
                     {ibdev(0), ibeos(1), ibconfig(0, 7, 0), ibconfig(0, 12, 1), ibconfig(0, 13, 1),
                      ibdev(5), ibeos(2), readdr(2)},
                     {{5, 2}}},
        InitSequence{"ListedOutOfOrder",
                     0,
                     {7, 3, -1},
                     join({{ibdev(0), ibeos(1)},
                           boardConfig(),
                           {ibdev(3), ibeos(2), readdr(2), ibdev(7), ibeos(3), readdr(3)}}),
                     {{3, 2}, {7, 3}}},
        InitSequence{"EmptyList", 0, {}, join({{ibdev(0), ibeos(1)}, boardConfig()}), {}},
        InitSequence{
            "FirstElementNegative", 0, {-1, 5}, join({{ibdev(0), ibeos(1)}, boardConfig()}), {}},
        InitSequence{"ListedTwice",
                     0,
                     {4, 4, -1},
                     join({{ibdev(0), ibeos(1)}, boardConfig(), {ibdev(4), ibeos(2), readdr(2)}}),
                     {{4, 2}}},
        InitSequence{"BoardAddressListed",
                     0,
                     {0, -1},
                     join({{ibdev(0), ibeos(1)}, boardConfig(), {ibdev(0), ibeos(2), readdr(2)}}),
                     {{0, 2}}},
        InitSequence{"OtherBoardAddress",
                     4,
                     {5, -1},
                     join({{ibdev(4), ibeos(1)}, boardConfig(), {ibdev(5), ibeos(2), readdr(2)}}),
                     {{5, 2}}},
        InitSequence{"ListWithoutEnd",
                     0,
                     {9},
                     join({{ibdev(0), ibeos(1)}, boardConfig(), {ibdev(9), ibeos(2), readdr(2)}}),
                     {{9, 2}}},
        InitSequence{"ThirtyOneAddresses", 0, zeroToThirty(), allThirtyOne(), allThirtyOneInUse()}),
    CaseName());

TEST_F(BusTest, InitTakesThePreviousDescriptorsOfflineAndOpensNewOnes) {
    const std::vector<int16_t> first = {3, 7, -1};
    const std::vector<int16_t> second = {5, -1};
    // An assertion that ends the test, since the ibonl calls expected below need the first three
    // descriptors to exist.
    ASSERT_EQ(bus.GpInit(0, first), gpib::sta::CMPL);
    driver.calls.clear();

    EXPECT_EQ(bus.GpInit(0, second), gpib::sta::CMPL);

    // The first opening gave 1 to the board, 2 to address 3 and 3 to address 7, and these go
    // offline in that order before anything opens. The driver goes on counting, so the board now
    // gets 4 and address 5 gets 5.
    EXPECT_EQ(asked(driver.calls), join({{ibonl(1), ibonl(2), ibonl(3), ibdev(0), ibeos(4)},
                                         boardConfig(),
                                         {ibdev(5), ibeos(5), readdr(5)}}));
    // Addresses missing from the new list are marked unused.
    EXPECT_EQ(bus.GpDevices[3].PrimaryAddr, -1);
    EXPECT_EQ(bus.GpDevices[7].PrimaryAddr, -1);
    EXPECT_EQ(bus.GpDevices[5], defaults(5, 5));
}

// Descriptors keep the low 16 bits of ibdev's result read as signed, and later calls pass that.
TEST_F(BusTest, DescriptorIsTheLowSixteenBitsReadAsSigned) {
    // For example, 0x10007 loses its upper bits and becomes 7, while 0xFFFF fits in 16 bits but
    // reads as -1. The results of -1 come with no ERR in the status, so opening goes on: the
    // status decides, not the descriptor.
    const struct {
        int returned;
        int16_t stored;
    } cases[] = {{5, 5}, {0x10007, 7}, {-1, -1}, {0xFFFF, -1}, {0x8000, -32768}, {0x7FFF, 32767}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.returned);
        test_support::RecordingDriver fake;
        bus::MGPNI layer(fake);
        // Occurrence 2 is the device's ibdev; the first is the board's.
        fake.answer(Call::ibdev, 2, DriverAnswer().withResult(c.returned));
        const std::vector<int16_t> list = {3, -1};

        layer.GpInit(0, list);

        EXPECT_EQ(layer.GpDevices[3].Descriptor, c.stored);
        // The board's five calls fill indexes 0 to 4 and the device's ibdev is at 5, so its ibeos
        // is at 6 and its readdr at 7.
        EXPECT_EQ(asked(fake.calls).at(6), ibeos(c.stored));
        EXPECT_EQ(asked(fake.calls).at(7), readdr(c.stored));
    }
}

// GpInit(0, [3, 7]) on a bus with nothing open, one call answered otherwise: board 0 gets
// descriptor 1, address 3 descriptor 2, address 7 descriptor 3.
const std::vector<AskedCall> kOpenThreeAndSeven =
    join({{ibdev(0), ibeos(1)},
          boardConfig(),
          {ibdev(3), ibeos(2), readdr(2), ibdev(7), ibeos(3), readdr(3)}});

struct OpenOutcome {
    const char* name;
    Call call;
    int occurrence;
    DriverAnswer answer;
    // Includes the failing call itself: 6 means the board's five calls and the ibdev of address 3.
    std::size_t callsMade;  // how much of kOpenThreeAndSeven is called
    uint16_t status;        // returned, and in GpLastStatus.Status
    int16_t error;          // in GpLastStatus.Error
};

// Named in the test listing by its name, not by its bytes.
void PrintTo(const OpenOutcome& c, std::ostream* out) {
    *out << c.name;
}

class OpenOutcomeTest : public BusTest, public ::testing::WithParamInterface<OpenOutcome> {};

TEST_P(OpenOutcomeTest, StopsOnErrOnly) {
    const auto& c = GetParam();
    driver.answer(c.call, c.occurrence, c.answer);
    const std::vector<int16_t> list = {3, 7, -1};

    EXPECT_EQ(bus.GpInit(0, list), c.status);

    // The calls made must be an exact prefix of the full sequence, so nothing may be asked after
    // the failing call.
    const std::vector<AskedCall> expected(
        kOpenThreeAndSeven.begin(),
        kOpenThreeAndSeven.begin() + static_cast<std::ptrdiff_t>(c.callsMade));
    EXPECT_EQ(asked(driver.calls), expected);
    EXPECT_EQ(bus.GpLastStatus, (bus::GpStatus{c.status, c.error}));
    // Set even when opening failed, which makes the next GpInit start by closing.
    EXPECT_EQ(bus.GpOpened, 1);
}

// Occurrences count calls of one kind. The board makes three ibconfig calls, so the fourth is the
// readdr of address 3 (call 8) and the fifth that of address 7 (call 11). ERR on a board ibconfig
// is passed over. A status of 0x4100 has TIMO without ERR, so all 11 calls are made and the result
// is the last call's 0x0100.
INSTANTIATE_TEST_SUITE_P(
    Failures, OpenOutcomeTest,
    ::testing::Values(OpenOutcome{"BoardIbdevErr", Call::ibdev, 1,
                                  DriverAnswer::status(0x8000, 7).withResult(-1), 1, 0x8000, 7},
                      OpenOutcome{"BoardIbeosErr", Call::ibeos, 1, DriverAnswer::status(0x8100, 4),
                                  2, 0x8100, 4},
                      OpenOutcome{"BoardConfigErrIgnored", Call::ibconfig, 1,
                                  DriverAnswer::status(0x8000, 1), 11, 0x0100, 0},
                      OpenOutcome{"DeviceIbdevErr", Call::ibdev, 2,
                                  DriverAnswer::status(0x8000, 0).withResult(-1), 6, 0x8000, 0},
                      OpenOutcome{"DeviceIbeosErr", Call::ibeos, 2, DriverAnswer::status(0x8100, 4),
                                  7, 0x8100, 4},
                      OpenOutcome{"DeviceReaddrErr", Call::ibconfig, 4,
                                  DriverAnswer::status(0x8100, 11), 8, 0x8100, 11},
                      OpenOutcome{"LastDeviceReaddrErr", Call::ibconfig, 5,
                                  DriverAnswer::status(0x8100, 11), 11, 0x8100, 11},
                      OpenOutcome{"BoardIbdevTimoGoesOn", Call::ibdev, 1,
                                  DriverAnswer::status(0x4100, 0), 11, 0x0100, 0},
                      OpenOutcome{"DeviceIbeosTimoGoesOn", Call::ibeos, 2,
                                  DriverAnswer::status(0x4100, 0), 11, 0x0100, 0}),
    CaseName());

TEST_F(BusTest, FailedBoardOpenIsClosedByTheNextInitAndTheOneAfterOpensAfresh) {
    const std::vector<int16_t> list = {3, -1};
    // Gives the failure both as ERR in the status and as a result of -1, which is then stored as
    // the board's descriptor.
    driver.answer(Call::ibdev, 1, DriverAnswer::status(0x8000, 7).withResult(-1));
    ASSERT_EQ(bus.GpInit(0, list), 0x8000);
    ASSERT_EQ(bus.GpOpened, 1);
    ASSERT_EQ(bus.GpHostEntry.Descriptor, -1);
    driver.calls.clear();

    driver.answer(Call::ibonl, 1, DriverAnswer::status(0x8000, 0));
    EXPECT_EQ(bus.GpInit(0, list), 0x8000);
    // The half-open bus is closed with the stored -1. That ibonl fails too, so this GpInit ends
    // there and opens nothing.
    EXPECT_EQ(asked(driver.calls), (std::vector<AskedCall>{ibonl(-1)}));
    EXPECT_EQ(bus.GpLastStatus, (bus::GpStatus{0x8000, 0}));
    // The failed close still clears the mark, so the third GpInit goes straight to opening, with
    // no ibonl first.
    EXPECT_EQ(bus.GpOpened, 0);
    driver.calls.clear();

    EXPECT_EQ(bus.GpInit(0, list), gpib::sta::CMPL);
    // The board gets descriptor 1 here, because the scripted -1 used up no number of the driver's
    // count.
    EXPECT_EQ(asked(driver.calls),
              join({{ibdev(0), ibeos(1)}, boardConfig(), {ibdev(3), ibeos(2), readdr(2)}}));
    EXPECT_EQ(bus.GpOpened, 1);
}

// After GpInit(0, [3, 7]): one ibonl of GpCloseAll answers ERR or TIMO.
struct CloseFailure {
    const char* name;
    int occurrence;  // of ibonl: 1 board, 2 address 3, 3 address 7
    DriverAnswer answer;
};

// Named in the test listing by its name, not by its bytes.
void PrintTo(const CloseFailure& c, std::ostream* out) {
    *out << c.name;
}

class CloseFailureTest : public BusTest, public ::testing::WithParamInterface<CloseFailure> {
protected:
    // The bus is opened first and the answer scripted after, so occurrence 1 is the first ibonl of
    // the close under test.
    void SetUp() override {
        openBus({3, 7});
        driver.answer(Call::ibonl, GetParam().occurrence, GetParam().answer);
    }
    // The failing ibonl is the last one made, so its occurrence is also the number of calls
    // expected.
    std::vector<AskedCall> expectedCalls() const {
        const std::vector<AskedCall> all = {ibonl(1), ibonl(2), ibonl(3)};
        return {all.begin(), all.begin() + GetParam().occurrence};
    }
    bus::GpStatus expectedStatus() const {
        return {static_cast<uint16_t>(GetParam().answer.ibsta),
                static_cast<int16_t>(GetParam().answer.iberr)};
    }
};

TEST_P(CloseFailureTest, StopsCloseAllAtTheFailure) {
    EXPECT_EQ(bus.GpCloseAll(), expectedStatus().Status);
    EXPECT_EQ(asked(driver.calls), expectedCalls());
    EXPECT_EQ(bus.GpLastStatus, expectedStatus());
    // Zero wherever the sequence stopped, even if it ended at the board.
    EXPECT_EQ(bus.GpOpened, 0);
}

// GpInit closes what is open before it touches the table. When that fails it returns the close's
// status, and the entries stay as they were: 3 and 7 still marked, 5 still unused.
TEST_P(CloseFailureTest, EndsTheNextInitBeforeAnythingOpens) {
    const std::vector<int16_t> list = {5, -1};
    EXPECT_EQ(bus.GpInit(0, list), expectedStatus().Status);
    EXPECT_EQ(asked(driver.calls), expectedCalls());
    EXPECT_EQ(bus.GpLastStatus, expectedStatus());
    EXPECT_EQ(bus.GpOpened, 0);
    EXPECT_EQ(bus.GpDevices[3].PrimaryAddr, 3);
    EXPECT_EQ(bus.GpDevices[7].PrimaryAddr, 7);
    EXPECT_EQ(bus.GpDevices[5].PrimaryAddr, -1);
}

// Closing stops on TIMO as well as on ERR, whereas opening goes on after TIMO. BoardTimo has
// 0x4000 alone, which shows that TIMO is enough.
INSTANTIATE_TEST_SUITE_P(
    Failures, CloseFailureTest,
    ::testing::Values(CloseFailure{"BoardErr", 1, DriverAnswer::status(0x8000, 0)},
                      CloseFailure{"BoardTimo", 1, DriverAnswer::status(0x4000, 0)},
                      CloseFailure{"FirstDeviceTimo", 2, DriverAnswer::status(0x4100, 6)},
                      CloseFailure{"LastDeviceErr", 3, DriverAnswer::status(0x8100, 0)}),
    CaseName());

TEST_F(BusTest, CloseAllTakesBoardThenEntriesInUseOfflineAndLeavesThemMarked) {
    openBus({7, 3});
    // The third ibonl is the last one, for address 7, so the status returned must come from the
    // end of the sequence.
    driver.answer(Call::ibonl, 3, DriverAnswer::status(kDistinctStatus, 0));

    EXPECT_EQ(bus.GpCloseAll(), kDistinctStatus);

    EXPECT_EQ(asked(driver.calls), (std::vector<AskedCall>{ibonl(1), ibonl(2), ibonl(3)}));
    EXPECT_EQ(bus.GpLastStatus, (bus::GpStatus{kDistinctStatus, 0}));
    EXPECT_EQ(bus.GpOpened, 0);
    // Closing leaves the addresses in the table; only GpOpened tells that the bus is offline.
    EXPECT_EQ(bus.GpDevices[3].PrimaryAddr, 3);
    EXPECT_EQ(bus.GpDevices[7].PrimaryAddr, 7);
}

TEST_F(BusTest, CloseAllWithNothingOpenMakesNoCallAndClearsTheLastStatus) {
    driver.answer(Call::ibsic, DriverAnswer::status(0x8000, 1));
    // Leaves a failure in GpLastStatus without opening the bus, so the zeros checked below prove a
    // reset and not just an initial value.
    ASSERT_EQ(bus.GpInterfaceClear(), 0x8000);
    driver.calls.clear();

    EXPECT_EQ(bus.GpCloseAll(), 0);

    EXPECT_TRUE(driver.calls.empty());
    EXPECT_EQ(bus.GpLastStatus, (bus::GpStatus{0, 0}));
    EXPECT_EQ(bus.GpOpened, 0);
}

TEST_F(BusTest, SecondCloseAllMakesNoCall) {
    openBus({3});
    bus.GpCloseAll();
    driver.calls.clear();

    // Address 3 is still marked in the table after the first close, so a mark alone does not lead
    // to another ibonl.
    EXPECT_EQ(bus.GpCloseAll(), 0);
    EXPECT_TRUE(driver.calls.empty());
}

TEST_F(BusTest, InterfaceClearSendsIfcOnBoardZeroAndKeepsItsStatus) {
    openBus({3});
    driver.answer(Call::ibsic, DriverAnswer::status(0x8100, 5));

    EXPECT_EQ(bus.GpInterfaceClear(), 0x8100);

    // ibsic is given 0, the board's number, and not descriptor 1, which the board's entry holds at
    // this point.
    EXPECT_EQ(asked(driver.calls), (std::vector<AskedCall>{{Call::ibsic, {0}, {}}}));
    EXPECT_EQ(bus.GpLastStatus, (bus::GpStatus{0x8100, 5}));
}

}  // namespace
}  // namespace bus_test
