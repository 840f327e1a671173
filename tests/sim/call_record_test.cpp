// The bench's record of each driver call: the call, its arguments, the bytes moved, its result and
// the status it left.
#include <gtest/gtest.h>
#include <cerrno>
#include <sstream>

#include "tests/support/bench_calls.h"
#include "tests/support/bench_words.h"

#include "gpib/trace_line.h"
#include "gpib/trace_writer.h"
#include "gpib/tracing_driver.h"
#include "tests/support/trace_file.h"

namespace {

using gpib::Call;
using gpib::CallRecord;
using test_support::benchOptions;
using test_support::writeText;

// Calls that only succeed leave this: CMPL alone, no error and a count of 0. An expected row pairs
// it with the call's own result, which is 0x0100 for most calls but the new descriptor, 16, for
// ibdev.
constexpr gpib::CallStatus kDone{gpib::sta::CMPL, 0, 0};

// GoogleTest builds a fresh fixture for each test, so `records` starts empty. The tests compare
// the whole vector, so an extra, missing or reordered call fails as surely as a wrong value.
class CallRecords : public ::testing::Test {
protected:
    std::vector<CallRecord> records;
    // The bench keeps a callback that holds `this`. That works because each bench is a local of
    // the test body and is gone before the fixture. Calls made before observe() are not recorded.
    void observe(sim::Bench& bench) {
        bench.setCallObserver([this](const CallRecord& record) { records.push_back(record); });
    }
};

TEST_F(CallRecords, ShowEveryCallWithItsResultAndStatus) {
    sim::Bench bench(benchOptions({"--reply", "2=5\\r\\n"}));
    observe(bench);
    const int ud = bench.ibdev(0, 2, 0, 11, 1, 2061);
    bench.ibeos(ud, 1034);
    bench.ibconfig(0, 7, 0);
    bench.ibsic(0);
    bench.ibtmo(ud, 12);
    writeText(bench, ud, ":STAT:EXT:COND?");
    char buffer[100];
    bench.ibrd(ud, buffer, 100);
    // The first read took all of "5\r\n" and ended with END (0x2100). Nothing is left for this
    // one, so it times out with 0xC100, error 6 and an empty record.
    bench.ibrd(ud, buffer, 100);
    bench.ibonl(ud, 0);
    // Only the board index differs from the first ibdev. The result is then -1, while the status
    // beside it still holds the error bit and error 7.
    bench.ibdev(1, 2, 0, 11, 1, 2061);

    const std::vector<CallRecord> expected = {
        {Call::ibdev, {0, 2, 0, 11, 1, 2061}, "", 16, kDone},
        {Call::ibeos, {16, 1034}, "", 0x0100, kDone},
        {Call::ibconfig, {0, 7, 0}, "", 0x0100, kDone},
        {Call::ibsic, {0}, "", 0x0130, {0x0130, 0, 0}},
        {Call::ibtmo, {16, 12}, "", 0x0100, kDone},
        {Call::ibwrt, {16, 15}, ":STAT:EXT:COND?", 0x0100, {0x0100, 0, 15}},
        {Call::ibrd, {16, 100}, "5\r\n", 0x2100, {0x2100, 0, 3}},
        {Call::ibrd, {16, 100}, "", 0xC100, {0xC100, 6, 0}},
        {Call::ibonl, {16, 0}, "", 0x0100, kDone},
        {Call::ibdev, {1, 2, 0, 11, 1, 2061}, "", -1, {0x8000, 7, 0}},
    };
    EXPECT_EQ(records, expected);
}

TEST_F(CallRecords, HoldTheBytesWrittenAndTheBytesRead) {
    sim::Bench bench(benchOptions({"--reply", "7=\"q\\\\\\x01\\xfe\\t\\n"}));
    observe(bench);
    // This helper makes two calls, ibdev and ibeos, hence the two rows at the head of the expected
    // list.
    const int ud = test_support::openDevice(bench, 7);
    bench.ibeos(ud, 0);
    // The explicit length keeps the NUL in the middle; without it the text would end after "?".
    writeText(bench, ud, std::string("?\0\x7F\"\\", 5));
    char buffer[100];
    // The reply is seven bytes. Four fill the room, so this read ends without END (0x0100); the
    // next takes the other three and ends with END (0x2100).
    bench.ibrd(ud, buffer, 4);
    bench.ibrd(ud, buffer, 100);
    // Neither bad write has bytes to record, yet their arguments are kept as given. Both leave
    // error 4, but the negative count leaves 0x8100 and the null buffer 0x8000.
    bench.ibwrt(ud, "ignored", -1);
    bench.ibwrt(ud, nullptr, 3);

    const std::vector<CallRecord> expected = {
        {Call::ibdev, {0, 7, 0, 12, 1, 2061}, "", 16, kDone},
        {Call::ibeos, {16, 1034}, "", 0x0100, kDone},
        {Call::ibeos, {16, 0}, "", 0x0100, kDone},
        {Call::ibwrt, {16, 5}, std::string("?\0\x7F\"\\", 5), 0x0100, {0x0100, 0, 5}},
        {Call::ibrd, {16, 4}, "\"q\\\x01", 0x0100, {0x0100, 0, 4}},
        {Call::ibrd, {16, 100}, "\xFE\t\n", 0x2100, {0x2100, 0, 3}},
        {Call::ibwrt, {16, -1}, "", 0x8100, {0x8100, 4, 0}},
        {Call::ibwrt, {16, 3}, "", 0x8000, {0x8000, 4, 0}},
    };
    EXPECT_EQ(records, expected);
}

TEST_F(CallRecords, ShowWhatAFaultLeft) {
    // A fault without a number hits the first ibrd, while "ibwrt#2" spares the first write and
    // hits the second. The failed write still records the "?" it was given, with a count of 0; the
    // read keeps its three bytes and END, with TIMO added (0x6100).
    sim::Bench bench(
        benchOptions({"--reply", "2=5\\r\\n", "--fault", "ibrd=TIMO", "--fault", "ibwrt#2=ENOL"}));
    const int ud = test_support::openDevice(bench, 2);
    observe(bench);
    writeText(bench, ud, "?");
    writeText(bench, ud, "?");
    char buffer[100];
    bench.ibrd(ud, buffer, 100);

    const std::vector<CallRecord> expected = {
        {Call::ibwrt, {16, 1}, "?", 0x0100, {0x0100, 0, 1}},
        {Call::ibwrt, {16, 1}, "?", 0x8100, {0x8100, 2, 0}},
        {Call::ibrd, {16, 100}, "5\r\n", 0x6100, {0x6100, 0, 3}},
    };
    EXPECT_EQ(records, expected);
}

}  // namespace

namespace {

// The bench traced by the tracing wrapper: what the bench's observer gets, the trace's lines read
// back hold too, the calls that store a value included.
TEST_F(CallRecords, AreWhatTheBenchsTraceHolds) {
    sim::Bench bench(benchOptions({"--reply", "2=5\\r\\n"}));
    observe(bench);
    const test_support::TraceFile file("call_record_test", "p 1",
                                       [] { return std::string("the simulated bench"); });
    gpib::TracingDriver tracing(bench, *file.writer);
    const int ud = test_support::openDevice(tracing, 2);
    writeText(tracing, ud, "?");
    test_support::readText(tracing, ud);
    short listener = 0;
    tracing.ibln(0, 2, 0, &listener);
    bench.ibsic(0);

    std::vector<CallRecord> traced;
    std::istringstream in(file.text());
    std::string first;
    std::getline(in, first);
    EXPECT_TRUE(first.starts_with("# p 1 trace; driver: the simulated bench; started ")) << first;
    for (std::string line; std::getline(in, line);)
        traced.push_back(gpib::parseTraceLine(line).value().record);
    // Five calls went through the wrapper (ibdev, ibeos, ibwrt, ibrd, ibln) and ibsic went
    // straight to the bench. ASSERT stops the test here, as pop_back() on an empty vector would be
    // undefined.
    ASSERT_EQ(records.size(), 6u);
    records.pop_back();  // made with no trace set
    EXPECT_EQ(traced, records);
}

TEST_F(CallRecords, ShowWhereAListenerAnswers) {
    sim::Bench bench(benchOptions({"--xdp", "none", "--reply", "7=x"}));
    observe(bench);
    const struct {
        int ud, pad, sad;
        short listener;
        int ibsta, iberr;
        long ibcntl = 0;
    } table[] = {
        {0, 1, 0, 1, 0x0100, 0},     // the ZAQ-415
        {0, 2, 0, 0, 0x0100, 0},     // the XDP-926 left out
        {0, 7, 0, 1, 0x0100, 0},     // a bare device made by --reply
        {0, 1, -1, 1, 0x0100, 0},    // any secondary address
        {0, 1, 0x60, 0, 0x0100, 0},  // the bench's devices have none
        {0, 31, 0, 0, 0x8100, 4},   {0, -1, 0, 0, 0x8100, 4},
        {0, 1, 5, 0, 0x8100, 4},    {9, 1, 0, 0, 0x8000, 0, EBADF},  // no such descriptor
    };
    for (const auto& c : table) {
        SCOPED_TRACE(testing::Message() << c.ud << " " << c.pad << " " << c.sad);
        // Set to 0 anew for each row, so no answer carries over from the row before.
        short listener = 0;
        EXPECT_EQ(bench.ibln(c.ud, c.pad, c.sad, &listener), c.ibsta);
        EXPECT_EQ(listener, c.listener);
        EXPECT_EQ(bench.iberr(), c.iberr);
        // The value ibln stored is recorded as a fourth argument, in place of the pointer.
        EXPECT_EQ(records.back(), (CallRecord{Call::ibln,
                                              {c.ud, c.pad, c.sad, c.listener},
                                              "",
                                              c.ibsta,
                                              {c.ibsta, c.iberr, c.ibcntl}}));
    }
    EXPECT_EQ(bench.ibln(0, 1, 0, nullptr), 0x8000);
    EXPECT_EQ(bench.iberr(), gpib::err::EARG);
}

}  // namespace
