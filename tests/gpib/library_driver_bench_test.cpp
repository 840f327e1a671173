#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "gpib/library_driver.h"
#include "tests/gpib/failure_messages.h"
#include "tests/support/program_run.h"

namespace {

using namespace gpib;

// The simulated bench's library, loaded by path as the real driver would be by name, with its
// default instruments: the ZAQ-415 at address 1 and the XDP-926 (outputs looped back to its input
// port) at address 2.
class LibraryDriverOnTheBench : public testing::Test {
protected:
    // The bench reads its options at the first call, which comes after this.
    LibraryDriverOnTheBench() { unsetenv("GPIB_SIM_OPTIONS"); }

    FailureMessages failures;
    LibraryDriver driver{{GPIB_SIM_PATH}, failures.handler()};
};

TEST_F(LibraryDriverOnTheBench, WritesTheOutputByteAndReadsItBackFromTheInputPort) {
    const int ud = driver.ibdev(0, 2, 0, 12, 1, 0x80D);
    ASSERT_GT(ud, 0);
    EXPECT_EQ(driver.ibsta(), sta::CMPL);
    EXPECT_EQ(driver.ibeos(ud, 0x40A), sta::CMPL);

    EXPECT_EQ(driver.ibwrt(ud, ":OUT BYTE0,0,5", 14), sta::CMPL);
    EXPECT_EQ(driver.ibcntl(), 14);
    EXPECT_EQ(driver.ibwrt(ud, ":INPUT? BYTE0", 13), sta::CMPL);
    EXPECT_EQ(driver.ibcntl(), 13);

    char reply[100] = {};
    EXPECT_EQ(driver.ibrd(ud, reply, sizeof reply), sta::END | sta::CMPL);
    EXPECT_EQ(driver.ibsta(), 0x2100);
    EXPECT_EQ(driver.iberr(), 0);
    ASSERT_EQ(driver.ibcntl(), 5);
    EXPECT_EQ(std::string(reply, 5), "IN5\r\n");
    EXPECT_TRUE(failures.received.empty());
}

TEST_F(LibraryDriverOnTheBench, ReportsTheBenchsErrorForAnAddressWithoutAnInstrument) {
    const int ud = driver.ibdev(0, 5, 0, 12, 1, 0x80D);
    ASSERT_GT(ud, 0);

    EXPECT_EQ(driver.ibwrt(ud, ":STAT:EXT:COND?", 15), sta::ERR | sta::CMPL);
    EXPECT_EQ(driver.ibsta(), sta::ERR | sta::CMPL);
    EXPECT_EQ(driver.iberr(), err::ENOL);
    EXPECT_EQ(driver.ibcntl(), 0);
    EXPECT_TRUE(failures.received.empty());
}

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
