// The trace: a call's line as written, read back by the one parser, and the writer and the driver
// that write it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "gpib/trace_line.h"
#include "gpib/trace_writer.h"
#include "gpib/tracing_driver.h"
#include "tests/support/recording_driver.h"
#include "tests/support/trace_file.h"

namespace {

using gpib::Call;
using gpib::CallRecord;
using gpib::TracedCall;

// Prints as ibsta=0x0100 iberr=0 ibcntl=0: a completed call with no error and no count. Rows that
// need a count, an error or other status bits spell out their own status.
constexpr gpib::CallStatus kDone{gpib::sta::CMPL, 0, 0};

// All 256 byte values in order, NUL first. The counter is an int because a char-sized one could
// never reach 256, so the loop would not end.
std::string everyByte() {
    std::string bytes;
    for (int b = 0; b < 256; ++b) bytes += static_cast<char>(b);
    return bytes;
}

// The expected lines are written out by hand, so a change made to the writer and the parser alike
// still fails here. The result is decimal and ibsta is hexadecimal with at least four digits,
// which is why 304 and 0x0130 stand for the same value in one line.
TEST(CallText, ShowsTheCallItsBytesItsResultAndItsStatus) {
    // A record holds its numbers apart from its bytes and address lists, and the text puts each
    // where the call takes it: Send with {0, 2, 3, 2} and "abc" reads Send(0, 2, "abc", 3, 2), and
    // FindLstn's two lists stand between its 0 and its 8. Strings with a NUL inside are built with
    // an explicit length, because a plain literal would end at the NUL.
    const std::vector<std::pair<CallRecord, std::string>> table = {
        {{Call::ibdev, {0, 2, 0, 11, 1, 2061}, "", 16, kDone},
         "ibdev(0, 2, 0, 11, 1, 2061) = 16 ibsta=0x0100 iberr=0 ibcntl=0"},
        {{Call::ibdev, {1, 2, 0, 11, 1, 2061}, "", -1, {0x8000, 7, 0}},
         "ibdev(1, 2, 0, 11, 1, 2061) = -1 ibsta=0x8000 iberr=7 ibcntl=0"},
        {{Call::ibeos, {16, 1034}, "", 0x0100, kDone},
         "ibeos(16, 1034) = 256 ibsta=0x0100 iberr=0 ibcntl=0"},
        {{Call::ibtmo, {16, 12}, "", 0x0100, kDone},
         "ibtmo(16, 12) = 256 ibsta=0x0100 iberr=0 ibcntl=0"},
        {{Call::ibconfig, {0, 7, 0}, "", 0x0100, kDone},
         "ibconfig(0, 7, 0) = 256 ibsta=0x0100 iberr=0 ibcntl=0"},
        {{Call::ibsic, {0}, "", 0x0130, {0x0130, 0, 0}},
         "ibsic(0) = 304 ibsta=0x0130 iberr=0 ibcntl=0"},
        {{Call::ibonl, {0, 0}, "", 0x8000, {0x8000, 4, 0}},
         "ibonl(0, 0) = 32768 ibsta=0x8000 iberr=4 ibcntl=0"},
        {{Call::ibwrt, {16, 15}, ":STAT:EXT:COND?", 0x0100, {0x0100, 0, 15}},
         "ibwrt(16, \":STAT:EXT:COND?\", 15) = 256 ibsta=0x0100 iberr=0 ibcntl=15"},
        {{Call::ibwrt, {16, 5}, std::string("?\0\x7F\"\\", 5), 0x0100, {0x0100, 0, 5}},
         "ibwrt(16, \"?\\x00\\x7F\\\"\\\\\", 5) = 256 ibsta=0x0100 iberr=0 ibcntl=5"},
        {{Call::ibwrt, {16, -1}, "", 0x8000, {0x8000, 4, 0}},
         "ibwrt(16, \"\", -1) = 32768 ibsta=0x8000 iberr=4 ibcntl=0"},
        {{Call::ibrd, {16, 100}, "5\r\n", 0x2100, {0x2100, 0, 3}},
         "ibrd(16, \"5\\r\\n\", 100) = 8448 ibsta=0x2100 iberr=0 ibcntl=3"},
        {{Call::ibrd, {16, 100}, "", 0xC100, {0xC100, 6, 0}},
         "ibrd(16, \"\", 100) = 49408 ibsta=0xC100 iberr=6 ibcntl=0"},
        {{Call::ibrd, {16, 4}, "\"q\\\x01", 0x0100, {0x0100, 0, 4}},
         "ibrd(16, \"\\\"q\\\\\\x01\", 4) = 256 ibsta=0x0100 iberr=0 ibcntl=4"},
        {{Call::ibln, {0, 2, 0, 1}, "", 0x0130, {0x0130, 0, 0}},
         "ibln(0, 2, 0, 1) = 304 ibsta=0x0130 iberr=0 ibcntl=0"},
        // A name in its place, a stored int, the 488.2 calls' address lists and results.
        {{Call::ibfind, {}, "gpib0", 0, {0x0100, 0, 0}},
         "ibfind(\"gpib0\") = 0 ibsta=0x0100 iberr=0 ibcntl=0"},
        {{Call::ibask, {0, 3, 13}, "", 0x0100, {0x0100, 0, 0}},
         "ibask(0, 3, 13) = 256 ibsta=0x0100 iberr=0 ibcntl=0"},
        {{Call::FindLstn, {0, 8}, "", 0x0130, {0x0130, 0, 2}, {1, 2, 3}, {1, 2}},
         "FindLstn(0, [1, 2, 3], [1, 2], 8) = 304 ibsta=0x0130 iberr=0 ibcntl=2"},
        {{Call::Send, {0, 2, 3, 2}, "abc", 0x0130, {0x0130, 0, 3}},
         "Send(0, 2, \"abc\", 3, 2) = 304 ibsta=0x0130 iberr=0 ibcntl=3"},
        {{Call::AllSpoll, {0}, "", 0x0130, {0x0130, 0, 0}, {}, {}},
         "AllSpoll(0, [], []) = 304 ibsta=0x0130 iberr=0 ibcntl=0"},
    };
    for (const auto& [record, text] : table) {
        EXPECT_EQ(gpib::callText(record), text);
        // Each reads back as it was written.
        const std::optional<TracedCall> read =
            gpib::parseTraceLine("1 t=0us d=0us thread=1 " + text);
        // Stops the test here on a failed parse, since the next line dereferences the result. The
        // prefix added above is needed because the parser refuses a bare call without its number,
        // times and thread.
        ASSERT_TRUE(read) << text;
        EXPECT_EQ(read->record, record) << text;
    }
}

TEST(TraceLine, PutsNumberStartDurationAndThreadBeforeTheCall) {
    // The four leading numbers all differ, so two fields written in each other's place would
    // change the line.
    const TracedCall traced{
        12, 1534, 3, 2, {Call::ibrd, {16, 100}, "5\r\n", 0x2100, {0x2100, 0, 3}}};
    EXPECT_EQ(gpib::traceLine(traced),
              "12 t=1534us d=3us thread=2 ibrd(16, \"5\\r\\n\", 100) = 8448 ibsta=0x2100 iberr=0 "
              "ibcntl=3");
}

// What the writer writes, the parser reads back as it was: every byte value, the longest buffer a
// driver call can be given on a 64-bit system, the extremes of each number.
TEST(TraceLine, ReadsBackAsWritten) {
    const std::string bytes = everyByte();
    // 1 << 20 is 1048576 bytes. A byte of 0xFF is written as the four characters \xFF, so this
    // buffer alone makes about four million characters of line.
    const std::string longest(1 << 20, '\xFF');
    // 9007199254740993 is 2^53 + 1, the first whole number a double cannot hold; going through one
    // would give back ...992. The row of minimums and maximums catches a parser that reads the
    // digits as a positive number and then negates, since the lowest value has no positive
    // counterpart. The width of long, and so its limits, differs between 64-bit Linux and Windows.
    // The status 0x10100 in the last row needs five digits, so four is a minimum width and not a
    // fixed one.
    const std::vector<TracedCall> table = {
        {1, 0, 0, 1, {Call::ibdev, {0, 2, 0, 11, 1, 2061}, "", 16, kDone}},
        {2, 17, 5, 1, {Call::ibdev, {-5, 31, -1, 18, 0, 0}, "", -1, {0x8000, 7, 0}}},
        {3, 40, 9, 1, {Call::ibwrt, {16, 256}, bytes, 0x0100, {0x0100, 0, 256}}},
        {4, 60, 12, 1, {Call::ibrd, {16, 256}, bytes, 0x2100, {0x2100, 0, 256}}},
        {5, 99, 3000000, 3, {Call::ibrd, {16, 100}, "", 0xC100, {0xC100, 6, 0}}},
        {6, 100, 1, 1, {Call::ibrd, {16, 1 << 20}, longest, 0x2100, {0x2100, 0, 1 << 20}}},
        {7, 101, 0, 1, {Call::ibwrt, {16, -1}, "", 0x8000, {0x8000, 4, 0}}},
        {8, 102, 0, 1, {Call::ibsic, {0}, "", 0x0130, {0x0130, 0, 0}}},
        {9, 103, 0, 1, {Call::ibln, {0, 30, 0, 0}, "", 0x0130, {0x0130, 0, 0}}},
        {10, 104, 0, 1, {Call::ibconfig, {0, 7, 0}, "", 0x0100, kDone}},
        {11, 105, 0, 1, {Call::ibeos, {16, 1034}, "", 0xFFFF, {0xFFFF, 20, 2147483647}}},
        {12, 106, 0, 1, {Call::ibtmo, {16, 12}, "", 0x0100, kDone}},
        {2147483647, 9007199254740993, 1, 999, {Call::ibonl, {16, 0}, "", 0x0100, kDone}},
        {std::numeric_limits<long>::min(),
         std::numeric_limits<long long>::min(),
         std::numeric_limits<long long>::max(),
         std::numeric_limits<int>::min(),
         {Call::ibwait,
          {std::numeric_limits<long>::min(), std::numeric_limits<long>::max()},
          "",
          std::numeric_limits<int>::min(),
          {-1, std::numeric_limits<int>::max(), std::numeric_limits<long>::min()}}},
        {14, 107, 0, 1, {Call::ibrsp, {16, 0x50}, "", 0x0100, {0x10100, 0, 0}}},
    };
    for (const TracedCall& traced : table) {
        const std::string line = gpib::traceLine(traced);
        // Cut to 120 characters so that a failure on the megabyte row does not flood the test
        // output.
        SCOPED_TRACE(line.substr(0, 120));
        // Compares the optional itself with the call, so a line that does not parse counts as
        // unequal and needs no check before it.
        EXPECT_EQ(gpib::parseTraceLine(line), traced);
    }
}

// The parser takes only the spelling the writer produces, so a call has one valid line and reading
// then writing gives the same text. A looser parser would fail here even where the meaning is
// plain, as with 00 for 0.
TEST(TraceLine, OtherLinesAreNotCalls) {
    // Some rows are close to valid: 0x013a fails for its lower-case digit, \x3F because '?' is
    // printable and written bare, \x0D because a carriage return is written \r, and 2147483648
    // because it is one more than a 32-bit int holds. The ibrd row has its buffer after the count
    // instead of before it.
    const char* const table[] = {
        "",
        "# zaq415xdp926 0.2.0 trace",
        "ibsic(0) = 304 ibsta=0x0130 iberr=0 ibcntl=0",  // no fields before the call
        "1 t=0us d=0us thread=1 ibcmd(0) = 304 ibsta=0x0130 iberr=0 ibcntl=0",
        "1 t=0us d=0us thread=1 ibsic(0, 1) = 304 ibsta=0x0130 iberr=0 ibcntl=0",
        "1 t=0us d=0us thread=1 ibonl(0) = 304 ibsta=0x0130 iberr=0 ibcntl=0",
        "1 t=0us d=0us thread=1 ibsic(0) = 304 ibsta=0x0130 iberr=0",
        "1 t=0us d=0us thread=1 ibsic(0) = 304 ibsta=0x0130 iberr=0 ibcntl=0 ",
        "1 t=0us d=0us thread=1 ibsic(0) = 304 ibsta=0x0130 iberr=0 ibcntl=0\r",
        "1 t=0us d=0us thread=1 ibsic(0) = 304 ibsta=0x013a iberr=0 ibcntl=0",
        "1 t=0us d=0us thread=1 ibsic(00) = 304 ibsta=0x0130 iberr=0 ibcntl=0",
        "1 t=0us d=0us thread=1 ibsic(+0) = 304 ibsta=0x0130 iberr=0 ibcntl=0",
        "1 t=0us d=0us thread=1 ibsic(99999999999999999999) = 304 ibsta=0x0130 iberr=0 ibcntl=0",
        "1 t=0us d=0us ibsic(0) = 304 ibsta=0x0130 iberr=0 ibcntl=0",
        "1 t=0 d=0 thread=1 ibsic(0) = 304 ibsta=0x0130 iberr=0 ibcntl=0",
        "1 t=0us d=0us thread=1 ibwrt(16, 1) = 256 ibsta=0x0100 iberr=0 ibcntl=1",
        "1 t=0us d=0us thread=1 ibwrt(16, \"?, 1) = 256 ibsta=0x0100 iberr=0 ibcntl=1",
        "1 t=0us d=0us thread=1 ibwrt(16, \"\\q\", 1) = 256 ibsta=0x0100 iberr=0 ibcntl=1",
        "1 t=0us d=0us thread=1 ibwrt(16, \"\\x4\", 1) = 256 ibsta=0x0100 iberr=0 ibcntl=1",
        "1 t=0us d=0us thread=1 ibwrt(16, \"\\x3F\", 1) = 256 ibsta=0x0100 iberr=0 ibcntl=1",
        "1 t=0us d=0us thread=1 ibwrt(16, \"\x01\", 1) = 256 ibsta=0x0100 iberr=0 ibcntl=1",
        "1 t=0us d=0us thread=1 ibrd(16, 100, \"5\") = 8448 ibsta=0x2100 iberr=0 ibcntl=1",
        // Each field in a spelling the writer never writes.
        "01 t=0us d=0us thread=1 ibsic(0) = 304 ibsta=0x0130 iberr=0 ibcntl=0",
        "1 t=-0us d=0us thread=1 ibsic(0) = 304 ibsta=0x0130 iberr=0 ibcntl=0",
        "1 t=0us d=-01us thread=1 ibsic(0) = 304 ibsta=0x0130 iberr=0 ibcntl=0",
        "1 t=0us d=0us thread=+1 ibsic(0) = 304 ibsta=0x0130 iberr=0 ibcntl=0",
        "1 t=0us d=0us thread=1 ibsic(-0) = 304 ibsta=0x0130 iberr=0 ibcntl=0",
        "1 t=0us d=0us thread=1 ibsic(0) = 0304 ibsta=0x0130 iberr=0 ibcntl=0",
        "1 t=0us d=0us thread=1 ibsic(0) = 304 ibsta=0x130 iberr=0 ibcntl=0",
        "1 t=0us d=0us thread=1 ibsic(0) = 304 ibsta=0x00130 iberr=0 ibcntl=0",
        "1 t=0us d=0us thread=1 ibsic(0) = 304 ibsta=0x0130 iberr=00 ibcntl=0",
        "1 t=0us d=0us thread=1 ibsic(0) = 304 ibsta=0x0130 iberr=0 ibcntl=-0",
        "1 t=0us d=0us thread=1 ibsic(0) = 304 ibsta=0x100000000 iberr=0 ibcntl=0",
        "1 t=0us d=0us thread=1 ibsic(0) = 2147483648 ibsta=0x0130 iberr=0 ibcntl=0",
        "1 t=0us d=0us thread=1 ibwrt(16, \"\\x0D\", 1) = 256 ibsta=0x0100 iberr=0 ibcntl=1",
        "1 t=0us d=0us thread=1 ibwrt(16, \"\\x22\", 1) = 256 ibsta=0x0100 iberr=0 ibcntl=1",
        "1 t=0us d=0us thread=1 ibwrt(16, \"\\x7f\", 1) = 256 ibsta=0x0100 iberr=0 ibcntl=1",
        "1 t=0us d=0us thread=1 ibwrt(16, \"\t\", 1) = 256 ibsta=0x0100 iberr=0 ibcntl=1",
        "1 t=0us d=0us thread=1 ibwrt(16, \"\xC3\xA9\", 2) = 256 ibsta=0x0100 iberr=0 ibcntl=2",
    };
    for (const char* line : table) EXPECT_EQ(gpib::parseTraceLine(line), std::nullopt) << line;
}

// Line ends are dropped, a last line without one is still returned, and empty text gives no lines.
// Line breaks inside a call's bytes are written as escapes, so one call stays one element.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> all;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) all.push_back(line);
    return all;
}

// A trace as the writer leaves it: the first line, then each call in order, numbered, each flushed.
class WrittenTrace : public testing::Test {
protected:
    // Counts how often the writer asks for the driver's name. It stands before the file because
    // members are initialised in the order they are declared and the file's callback uses it.
    int driverNamed = 0;
    const test_support::TraceFile file{
        testing::UnitTest::GetInstance()->current_test_info()->name(), "zaq415xdp926 9.9.9",
        [this] {
            ++driverNamed;
            return std::string("/opt/gpib/libgpib.so.0");
        }};
    // Must stay below the file, which has to be constructed before this can be bound to its
    // writer.
    gpib::TraceWriter& writer = *file.writer;

    // Reads the file again at each call, so tests keep the result in a variable before checking
    // several lines.
    std::vector<std::string> lines() const { return linesOf(file.text()); }
};

TEST_F(WrittenTrace, BeginsWithTheProgramTheDriverAndTheDateOnceTheFirstCallIsWritten) {
    // Creating the writer leaves the file empty; the heading waits for the first call.
    EXPECT_EQ(file.text(), "");
    const auto now = gpib::TraceWriter::Clock::now();
    writer.write({Call::ibsic, {0}, "", 0x0130, {0x0130, 0, 0}}, now, now);
    writer.write({Call::ibonl, {0, 0}, "", 0x8000, {0x8000, 4, 0}}, now, now);
    const std::vector<std::string> written = lines();
    ASSERT_EQ(written.size(), 3u);
    // Two calls were written but the name was asked for once, with the heading.
    EXPECT_EQ(driverNamed, 1);
    // The date is checked only as far as the century, since the rest changes from run to run.
    EXPECT_TRUE(
        written[0].starts_with("# zaq415xdp926 9.9.9 trace; driver: /opt/gpib/libgpib.so.0; "
                               "started 20"))
        << written[0];
    EXPECT_NE(written[0].find(" UTC; "), std::string::npos) << written[0];
    const auto first = gpib::parseTraceLine(written[1]);
    const auto second = gpib::parseTraceLine(written[2]);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->sequence, 1);
    EXPECT_EQ(second->sequence, 2);
    EXPECT_EQ(first->record.call, Call::ibsic);
    EXPECT_EQ(second->record.call, Call::ibonl);
}

TEST_F(WrittenTrace, NumbersEachThreadInTheOrderItFirstCalls) {
    const auto now = gpib::TraceWriter::Clock::now();
    const CallRecord record{Call::ibsic, {0}, "", 0x0130, {0x0130, 0, 0}};
    writer.write(record, now, now);
    // Joined before the next write, so the three lines have a fixed order and the numbers must
    // come out as 1, 2, 1.
    std::thread([&] { writer.write(record, now, now); }).join();
    writer.write(record, now, now);
    const std::vector<std::string> written = lines();
    ASSERT_EQ(written.size(), 4u);
    std::vector<int> threads;
    // Starts at 1 to pass over the heading. A line that does not parse makes value() throw, which
    // fails the test.
    for (std::size_t i = 1; i < written.size(); ++i)
        threads.push_back(gpib::parseTraceLine(written[i]).value().thread);
    EXPECT_EQ(threads, (std::vector<int>{1, 2, 1}));
}

TEST_F(WrittenTrace, TimesEachCallFromTheTracesStart) {
    // The times are handed to the writer, so nothing has to sleep. The trace began before this
    // moment, so a start 5 ms later lies at least 5000 us in; how much more is unknown, hence the
    // lower bound. The duration depends on the two given times alone and is exactly 1500.
    const auto start = gpib::TraceWriter::Clock::now() + std::chrono::milliseconds(5);
    writer.write({Call::ibsic, {0}, "", 0x0130, {0x0130, 0, 0}}, start,
                 start + std::chrono::microseconds(1500));
    const TracedCall traced = gpib::parseTraceLine(lines().at(1)).value();
    EXPECT_GE(traced.startMicroseconds, 5000);
    EXPECT_EQ(traced.durationMicroseconds, 1500);
}

TEST(TraceFile, IsAppendedToAndOneThatCannotBeOpenedIsSaidSo) {
    const std::string path = testing::TempDir() + "trace_file_test.trace";
    // Since the file is appended to, one left by an earlier run would upset the line counts below.
    std::remove(path.c_str());
    for (int run = 0; run < 2; ++run) {
        std::string error;
        auto writer = gpib::TraceWriter::toFile(
            path, "p 1", [] { return std::string("d"); }, error);
        ASSERT_TRUE(writer) << error;
        const auto now = gpib::TraceWriter::Clock::now();
        writer->write({Call::ibsic, {0}, "", 0x0130, {0x0130, 0, 0}}, now, now);
        // Flushed as written: the file holds the line while the writer is still open.
        std::ifstream in(path);
        // Each run adds a heading and one call, so the file holds 2 lines after the first run and
        // 4 after the second. A writer that truncated the file would leave 2 again.
        std::string all((std::istreambuf_iterator<char>(in)), {});
        EXPECT_EQ(std::count(all.begin(), all.end(), '\n'), 2 * (run + 1));
    }
    std::string error;
    EXPECT_EQ(
        gpib::TraceWriter::toFile(
            testing::TempDir() + "no/such/folder/t", "p 1", [] { return std::string("d"); }, error),
        nullptr);
    // The message must name the path and, by the check after it, fit on one line.
    EXPECT_NE(error.find("no/such/folder/t\" for appending"), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos);
}

// The tracing driver passes each call on unchanged and traces what the driver did.
TEST(TracingDriver, TracesEachCallAsTheDriverAnsweredIt) {
    test_support::RecordingDriver driver;
    // Five bytes are prepared but only four are asked for below, so the trace must show the four
    // delivered, "IN5\r" with a count of 4, and not the whole answer.
    driver.answer(Call::ibrd, test_support::DriverAnswer{}.withBytes("IN5\r\n").with(0x2100, 0));
    driver.answer(Call::ibdev, test_support::DriverAnswer{}.withResult(-1).with(0x8000, 7));
    const test_support::TraceFile file("tracing_driver_test");
    gpib::TracingDriver traced(driver, *file.writer);

    EXPECT_EQ(traced.ibdev(0, 2, 0, 11, 1, 2061), -1);
    // Asked after the call has been traced: writing the line must not disturb the error the caller
    // sees.
    EXPECT_EQ(traced.iberr(), 7);
    EXPECT_EQ(traced.ibwrt(16, "?\0", 2), 0x0100);
    char buffer[4];
    EXPECT_EQ(traced.ibrd(16, buffer, 4), 0x2100);
    // The length is given because the buffer is full and has no terminating NUL.
    EXPECT_EQ(std::string(buffer, 4), "IN5\r");
    // A value set beforehand, to show that a call the driver lacks leaves the caller's variable
    // alone.
    short listener = 7;
    EXPECT_EQ(traced.ibln(0, 2, 0, &listener), std::nullopt);  // the fake has no ibln
    EXPECT_EQ(listener, 7);

    // The heading does not parse as a call and is skipped. Unparsable call lines would be skipped
    // too, but then the comparison below finds a record missing.
    std::vector<CallRecord> records;
    for (const std::string& line : linesOf(file.text()))
        if (auto call = gpib::parseTraceLine(line)) records.push_back(call->record);
    // Three records for four calls: the ibln that the driver lacks leaves no line, and reading
    // iberr is not traced either.
    const std::vector<CallRecord> expected = {
        {Call::ibdev, {0, 2, 0, 11, 1, 2061}, "", -1, {0x8000, 7, 0}},
        {Call::ibwrt, {16, 2}, std::string("?\0", 2), 0x0100, {0x0100, 0, 2}},
        {Call::ibrd, {16, 4}, "IN5\r", 0x2100, {0x2100, 0, 4}},
    };
    EXPECT_EQ(records, expected);
    // The driver's own records: what it was asked and how it answered.
    EXPECT_EQ(driver.calls, expected);
}

}  // namespace
