// The trace line of each driver call.
#include "sim/trace.h"
#include "bench_calls.h"

namespace {

using simtest::benchOptions;
using simtest::writeText;

class TraceLines : public ::testing::Test {
protected:
    std::vector<std::string> lines;
    void record(sim::Bench& bench) {
        bench.setTraceSink([this](const std::string& line) { lines.push_back(line); });
    }
};

TEST_F(TraceLines, ShowEveryCallWithItsResultAndStatus) {
    sim::Bench bench(benchOptions({"--reply", "2=5\\r\\n"}));
    record(bench);
    const int ud = bench.ibdev(0, 2, 0, 11, 1, 2061);
    bench.ibeos(ud, 1034);
    bench.ibconfig(0, 7, 0);
    bench.ibsic(0);
    bench.ibtmo(ud, 12);
    writeText(bench, ud, ":STAT:EXT:COND?");
    char buffer[100];
    bench.ibrd(ud, buffer, 100);
    bench.ibrd(ud, buffer, 100);
    bench.ibonl(ud, 0);
    bench.ibdev(1, 2, 0, 11, 1, 2061);

    const std::vector<std::string> expected = {
        "ibdev(0, 2, 0, 11, 1, 2061) = 16 ibsta=0x0100 iberr=0 ibcntl=0",
        "ibeos(16, 1034) = 256 ibsta=0x0100 iberr=0 ibcntl=0",
        "ibconfig(0, 7, 0) = 256 ibsta=0x0100 iberr=0 ibcntl=0",
        "ibsic(0) = 304 ibsta=0x0130 iberr=0 ibcntl=0",
        "ibtmo(16, 12) = 256 ibsta=0x0100 iberr=0 ibcntl=0",
        "ibwrt(16, \":STAT:EXT:COND?\", 15) = 256 ibsta=0x0100 iberr=0 ibcntl=15",
        "ibrd(16, \"5\\r\\n\", 100) = 8448 ibsta=0x2100 iberr=0 ibcntl=3",
        "ibrd(16, \"\", 100) = 49408 ibsta=0xC100 iberr=6 ibcntl=0",
        "ibonl(16, 0) = 256 ibsta=0x0100 iberr=0 ibcntl=0",
        "ibdev(1, 2, 0, 11, 1, 2061) = -1 ibsta=0x8000 iberr=7 ibcntl=0",
    };
    EXPECT_EQ(lines, expected);
}

TEST_F(TraceLines, ShowTheBytesWrittenAndTheBytesRead) {
    sim::Bench bench(benchOptions({"--reply", "7=\"q\\\\\\x01\\xfe\\t\\n"}));
    record(bench);
    const int ud = simtest::openDevice(bench, 7);
    bench.ibeos(ud, 0);
    writeText(bench, ud, std::string("?\0\x7F\"\\", 5));
    char buffer[100];
    bench.ibrd(ud, buffer, 4);
    bench.ibrd(ud, buffer, 100);
    bench.ibwrt(ud, "ignored", -1);
    bench.ibwrt(ud, nullptr, 3);

    const std::vector<std::string> expected = {
        "ibdev(0, 7, 0, 12, 1, 2061) = 16 ibsta=0x0100 iberr=0 ibcntl=0",
        "ibeos(16, 1034) = 256 ibsta=0x0100 iberr=0 ibcntl=0",
        "ibeos(16, 0) = 256 ibsta=0x0100 iberr=0 ibcntl=0",
        "ibwrt(16, \"?\\x00\\x7F\\\"\\\\\", 5) = 256 ibsta=0x0100 iberr=0 ibcntl=5",
        "ibrd(16, \"\\\"q\\\\\\x01\", 4) = 256 ibsta=0x0100 iberr=0 ibcntl=4",
        "ibrd(16, \"\\xFE\\t\\n\", 100) = 8448 ibsta=0x2100 iberr=0 ibcntl=3",
        "ibwrt(16, \"\", -1) = 32768 ibsta=0x8000 iberr=4 ibcntl=0",
        "ibwrt(16, \"\", 3) = 32768 ibsta=0x8000 iberr=4 ibcntl=0",
    };
    EXPECT_EQ(lines, expected);
}

TEST(TraceOutput, GoesToStandardErrorWithTheTraceOptionOnly) {
    for (const bool trace : {true, false}) {
        sim::BenchOptions options;
        options.trace = trace;
        sim::Bench bench(options);
        ::testing::internal::CaptureStderr();
        bench.ibsic(0);
        const std::string written = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(written, trace ? "ibsic(0) = 304 ibsta=0x0130 iberr=0 ibcntl=0\n" : "") << trace;
    }
}

TEST(TraceOutput, GoesOnlyToTheSinkWhenOneIsSet) {
    sim::Bench bench(benchOptions({"--trace"}));
    std::vector<std::string> lines;
    bench.setTraceSink([&lines](const std::string& line) { lines.push_back(line); });
    ::testing::internal::CaptureStderr();
    bench.ibonl(0, 0);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(lines, std::vector<std::string>{"ibonl(0, 0) = 32768 ibsta=0x8000 iberr=4 ibcntl=0"});
}

}  // namespace
