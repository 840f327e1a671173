// The bench's library in host processes of their own, each started with its own GPIB_SIM_OPTIONS.
#include <string>

#include <gtest/gtest.h>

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

}  // namespace
