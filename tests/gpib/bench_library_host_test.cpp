// The bench's library in host processes of their own, each started with its own GPIB_SIM_OPTIONS.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gpib/trace_line.h"
#include "tests/support/program_run.h"

namespace {

// GPIB_SIM_OPTIONS is read at the first call, once per process, so each case runs in a host of its
// own. Refused options are said once, in one line, and the host goes on with every call failing as
// with no board; accepted ones give a working bench.
TEST(BenchLibraryOptions, RefusedOnesLeaveTheHostRunningWithNoBoard) {
    const std::string noBoard = "ibdev -1 ibsta=0x8000 iberr=7 ibcntl=0\n";
    const struct {
        std::string options;
        std::string named;  // in the one line of refusal; empty when the options are accepted
    } cases[] = {
        {"--xdp 5 --zaq none", ""},
        {"--bogus", R"("--bogus")"},
        {"--zaq 31", R"("31")"},
        {"--zaq 4 --xdp 4", "address 4"},
        {"'--zaq 1", "unclosed quote"},
        {"--help", "zaq415xdp926-sim --help"},
        {"--version", "--version"},
        {"--zaq '1\n2'", R"("1\n2")"},
        {"--reply '2=\r\x1B[2J\\q'", R"("\r\x1B[2J\\q")"},
        {"--replay bench.trace", "--replay is not an option of libgpib-sim.so"},
        {"--log panel.log", "--log is not an option of libgpib-sim.so"},
        {"--trace a --trace b", "--trace given twice"},
        {"--srq 1#2", ""},
        {"--srq 1 --srq 1#2", "--srq given twice for address 1"},
        {"--query 2 x", "--query is not an option of libgpib-sim.so"},
        {"--trace /no/such/folder/t", R"(cannot open "/no/such/folder/t" for appending)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options);
        const test_support::ProgramRun host = test_support::runProgram(
            {BENCH_HOST, GPIB_SIM_PATH}, {{"GPIB_SIM_OPTIONS", c.options}});
        EXPECT_EQ(host.status, 0);
        if (c.named.empty()) {
            EXPECT_EQ(host.err, "");
            EXPECT_EQ(host.out.find("ibdev -1"), std::string::npos) << host.out;
            continue;
        }
        EXPECT_EQ(host.out, noBoard + noBoard);
        EXPECT_TRUE(test_support::isOnePrintableLine(host.err)) << host.err;
        EXPECT_NE(host.err.find(c.named), std::string::npos) << host.err;
    }
}

// The library's trace: on standard error, or appended to a file, each call's line after a first
// line naming the library.
TEST(BenchLibraryOptions, TraceGoesToStandardErrorOrToAFile) {
    const std::string path = testing::TempDir() + "bench_library_host_test.trace";
    std::remove(path.c_str());
    const struct {
        std::string options;
        std::size_t runs;  // the runs whose lines the trace holds: a file is appended to
    } cases[] = {{"--trace", 1}, {"--trace " + path, 1}, {"--trace=" + path, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options);
        const test_support::ProgramRun host = test_support::runProgram(
            {BENCH_HOST, GPIB_SIM_PATH}, {{"GPIB_SIM_OPTIONS", c.options}});
        EXPECT_EQ(host.status, 0);
        const bool toFile = c.options != "--trace";
        if (toFile) {
            EXPECT_EQ(host.err, "");
        }
        std::ifstream file(path);
        std::istringstream err(host.err);
        std::istream& trace = toFile ? static_cast<std::istream&>(file) : err;
        std::vector<std::string> lines;
        for (std::string line; std::getline(trace, line);) lines.push_back(line);
        ASSERT_EQ(lines.size(), 3 * c.runs);
        for (std::size_t run = 0; run < c.runs; ++run) {
            EXPECT_TRUE(lines[3 * run].starts_with("# libgpib-sim.so (zaq415xdp926 "))
                << lines[3 * run];
            EXPECT_EQ(gpib::callText(gpib::parseTraceLine(lines[3 * run + 1]).value().record),
                      "ibdev(0, 2, 0, 12, 1, 2061) = 16 ibsta=0x0100 iberr=0 ibcntl=0");
            EXPECT_EQ(gpib::parseTraceLine(lines[3 * run + 2]).value().sequence, 2);
        }
    }
}

}  // namespace
