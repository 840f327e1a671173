/*
 * Sends and receives bytes through GpWrite and GpRead with a scripted driver, checking the
 * descriptor and count handed over, the status kept and, for reads, the buffer and the count given
 * back. For GpRead the count works both ways: it goes in as a limit and comes out as the number of
 * bytes received.
 */
#include <ostream>
#include <string>
#include <vector>

#include "tests/bus/bus_fixture.h"

namespace bus_test {
namespace {

TEST_F(BusTest, WriteHandsExactlyTheCommandsBytes) {
    openBus({2});
    driver.answer(Call::ibwrt, DriverAnswer::status(0x0100, 0));
    const std::string command = ":STAT:EXT:COND?";
    ASSERT_EQ(command.size(), 15U);

    EXPECT_EQ(bus.GpWrite(2, command), 0x0100);

    // The count equals the command's length, so no terminator is added to the bytes.
    EXPECT_EQ(asked(driver.calls), (std::vector<AskedCall>{{Call::ibwrt, {2, 15}, command}}));
}

TEST_F(BusTest, WriteReturnsAndKeepsTheDriversStatus) {
    openBus({2});
    driver.answer(Call::ibwrt, DriverAnswer::status(0x8100, 2));

    EXPECT_EQ(bus.GpWrite(2, ":OUT BYTE0,0,255"), 0x8100);
    EXPECT_EQ(bus.GpLastStatus, (bus::GpStatus{0x8100, 2}));
}

// GpRead on address 2 (descriptor 2) with a 100-character buffer full of '#'.
struct ReadCase {
    const char* name;
    // The limit the caller asks for; 0 asks for as much as the buffer holds.
    int32_t count;
    DriverAnswer answer;
    long handed;       // the count ibrd receives
    int32_t received;  // count on return
    std::string
        bufferHead;  // the bytes delivered, which the buffer starts with; the rest stays '#'
};

// Named in the test listing by its name, not by its bytes.
void PrintTo(const ReadCase& c, std::ostream* out) {
    *out << c.name;
}

class ReadTest : public BusTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(ReadTest, ReadsAtMostTheCountAndLeavesTheRestOfTheBuffer) {
    const auto& c = GetParam();
    openBus({2});
    driver.answer(Call::ibrd, c.answer);
    // The filler shows which characters were written: anything past the received bytes must still
    // be '#', and the buffer must keep its size of 100.
    std::string buffer(100, '#');
    // A copy, because GpRead overwrites the count and the case's own must stay unchanged.
    int32_t count = c.count;

    EXPECT_EQ(bus.GpRead(2, buffer, count), c.answer.ibsta);

    EXPECT_EQ(asked(driver.calls),
              (std::vector<AskedCall>{{Call::ibrd, {2, c.handed}, c.bufferHead}}));
    EXPECT_EQ(count, c.received);
    EXPECT_EQ(buffer, c.bufferHead + std::string(100 - c.bufferHead.size(), '#'));
    EXPECT_EQ(bus.GpLastStatus, (bus::GpStatus{static_cast<uint16_t>(c.answer.ibsta),
                                               static_cast<int16_t>(c.answer.iberr)}));
}

// The limit is cut to the buffer, so 200 is handed over as 100. The count given back is held
// between 0 and that limit: a driver count of 500 after asking for 5 gives 5, and -3 gives 0. A
// status of 0xC100 has both ERR and TIMO, yet the two bytes that arrived are still counted and
// left in the buffer.
INSTANTIATE_TEST_SUITE_P(
    Counts, ReadTest,
    ::testing::Values(
        ReadCase{"CountZeroMeansTheBuffer", 0, DriverAnswer::status(0x2100).withBytes("5\r\n"), 100,
                 3, "5\r\n"},
        ReadCase{"CountFive", 5, DriverAnswer::status(0x0100).withBytes("123456789\r\n"), 5, 5,
                 "12345"},
        ReadCase{"CountHundred", 100, DriverAnswer::status(0x2100).withBytes("1A255\r\n"), 100, 7,
                 "1A255\r\n"},
        ReadCase{"WholeBuffer", 100, DriverAnswer::status(0x2100).withBytes(std::string(100, 'z')),
                 100, 100, std::string(100, 'z')},
        ReadCase{"CountAboveTheBufferIsCut", 200, DriverAnswer::status(0x2100).withBytes("7\r\n"),
                 100, 3, "7\r\n"},
        ReadCase{"TimeoutStillSetsTheCount", 100, DriverAnswer::status(0xC100, 6).withBytes("12"),
                 100, 2, "12"},
        ReadCase{"NothingReceived", 100, DriverAnswer::status(0xC100, 6), 100, 0, ""},
        ReadCase{"DriverCountAboveWhatWasAskedIsCut", 5,
                 DriverAnswer::status(0x0100).withBytes("12345").withCount(500), 5, 5, "12345"},
        ReadCase{"NegativeDriverCountIsZero", 5, DriverAnswer::status(0x0100).withCount(-3), 5, 0,
                 ""}),
    CaseName());

}  // namespace
}  // namespace bus_test
