// The trace line: a call's record as one line of text, written to standard error with --trace.
#include "sim/trace.h"
#include "bench_calls.h"

namespace {

using gpib::Call;
using sim::CallRecord;

// The status of a call that succeeded and moved no bytes: ibsta, iberr and ibcntl, in that order.
constexpr sim::CallStatus kDone{gpib::sta::CMPL, 0, 0};

// A record holds the call, its integer arguments, its bytes, its result and its status. The result
// is printed in decimal and ibsta as four hexadecimal digits, so 0x0130 shows as 304 and as 0x0130
// in one line. For ibwrt and ibrd the bytes go between descriptor and count, and are quoted even
// when empty. Where the bytes contain a zero, the string is built with its length of 5, as it
// would otherwise end after the question mark.
TEST(TraceLine, ShowsTheCallItsBytesItsResultAndItsStatus) {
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
    };
    for (const auto& [record, line] : table) EXPECT_EQ(sim::traceLine(record), line);
}

// Standard error gets each call's line with --trace and nothing without it, whether or not an
// observer takes the records too.
TEST(TraceOutput, GoesToStandardErrorWithTheTraceOptionOnly) {
    // All four combinations are run, because the observer and the trace must not switch each other
    // on or off.
    for (const bool trace : {true, false}) {
        for (const bool observed : {true, false}) {
            SCOPED_TRACE(testing::Message() << "trace " << trace << ", observed " << observed);
            sim::BenchOptions options;
            options.trace = trace;
            sim::Bench bench(options);
            std::vector<CallRecord> records;
            // Without an observer the list has to stay empty, which the last check of the loop
            // relies on.
            if (observed)
                bench.setCallObserver([&records](const CallRecord& r) { records.push_back(r); });
            ::testing::internal::CaptureStderr();
            bench.ibsic(0);
            // Closing the board is refused with iberr 4, which shows that a failing call is traced
            // and observed like one that succeeds.
            bench.ibonl(0, 0);
            // Also ends the capture, so it has to run in each pass before the next one starts
            // capturing; only one capture of standard error can be active at a time.
            const std::string written = ::testing::internal::GetCapturedStderr();
            EXPECT_EQ(written, trace ? "ibsic(0) = 304 ibsta=0x0130 iberr=0 ibcntl=0\n"
                                       "ibonl(0, 0) = 32768 ibsta=0x8000 iberr=4 ibcntl=0\n"
                                     : "");
            // Two calls give two records whatever the trace option says.
            EXPECT_EQ(records.size(), observed ? 2u : 0u);
        }
    }
}

}  // namespace
