// The command line's bus tools on the bench: what reaches standard output, the steps on standard
// error, the exit status, and the bus taken offline after every run.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/bus_tool.h"
#include "sim/bench.h"
#include "tests/support/bench_words.h"

namespace {

using Kind = options::ToolRequest::Kind;

// One run of a tool: out must match standard output whole, while stepsHold need only occur
// somewhere in the steps.
struct ToolCase {
    const char* name;
    std::vector<std::string> benchWords;
    options::ToolRequest request;
    std::string out;
    int status;
    std::string stepsHold;  // a part of the steps' text
};

// The 9000-byte reply ends in a step of 808 bytes because two full reads of 4096 come first (9000
// - 8192). The endless one is 100 bytes over the 1048576 limit, and nothing of it may reach out.
// "A\0B" is given its length, since a plain literal would stop at the NUL. In the last case &H4130
// carries TIMO but not ERR, so the status must be 1 even with err 0.
const ToolCase kCases[] = {
    {"query",
     {},
     {Kind::query, 2, ":INPUT? BYTE0"},
     "IN0\r\n",
     0,
     "  GpRead: STA:&H2100< END CMPL > err:&H0 done, 5 bytes: \"IN0\\r\\n\"\n"},
    {"query with escapes",
     {"--reply", "7=A\\x00B"},
     {Kind::query, 7, "?\r\n"},
     std::string("A\0B", 3),
     0,
     "  GpWrite \"?\\r\\n\": STA:&H100< CMPL > err:&H0 done\n"},
    // Longer than a read's room: read on until END, each read a step.
    {"query with a long reply",
     {"--reply", "7=" + std::string(9000, 'x')},
     {Kind::query, 7, "?"},
     std::string(9000, 'x'),
     0,
     "  GpRead: STA:&H2100< END CMPL > err:&H0 done, 808 bytes: "},
    {"query whose reply does not end",
     {"--reply", "7=" + std::string((1 << 20) + 100, 'x')},
     {Kind::query, 7, "?"},
     "",
     1,
     "  GpRead: the reply goes on past 1048576 bytes without END; reading stopped\n"},
    {"send",
     {},
     {Kind::send, 2, ":OUT BYTE0,0,5"},
     "",
     0,
     "  GpWrite \":OUT BYTE0,0,5\": STA:&H100< CMPL > err:&H0 done\n"},
    {"query nobody hears",
     {"--xdp", "none"},
     {Kind::query, 2, ":INPUT? BYTE0"},
     "",
     1,
     "err:ENOL<No Listener> failed\n"},
    {"serial poll", {}, {Kind::serialPoll, 1, {}}, "0\n", 0, "status byte 0 (&H0) 0000 0000\n"},
    {"clear", {}, {Kind::clear, 1, {}}, "", 0, "  GpDeviceClear: STA:&H100< CMPL > err:&H0 done\n"},
    {"wait, no request",
     {},
     {Kind::waitSrq, 1, {}},
     "",
     1,
     "  GpWaitServiceRequest: STA:&H4130< TIMO CMPL CIC ATN > err:&H0 failed\n"},
};

TEST(BusTool, EachToolPrintsItsResultAndStepsAndEndsOffline) {
    for (const ToolCase& c : kCases) {
        SCOPED_TRACE(c.name);
        // A new bench for each case, so output bytes, replies and open descriptors can't carry
        // over to the next.
        sim::Bench bench(test_support::benchOptions(c.benchWords));
        bus::MGPNI gp(bench);
        std::ostringstream out, steps;
        EXPECT_EQ(runBusTool(gp, c.request, out, steps), c.status);
        EXPECT_EQ(out.str(), c.out);
        EXPECT_NE(steps.str().find(c.stepsHold), std::string::npos) << steps.str();
        // Checked while gp is still alive, so the run itself must have taken the descriptors
        // offline, not gp's destruction.
        EXPECT_TRUE(bench.onlineDescriptors().empty());
    }
}

TEST(BusTool, WaitingForAServiceRequestPollsTheDeviceThatAsked) {
    sim::BenchOptions options;
    // Address 1 now asks for service; the table's wait case uses the same request without this and
    // times out.
    options.serviceRequests.push_back({1, 0});
    sim::Bench bench(options);
    bus::MGPNI gp(bench);
    std::ostringstream out, steps;
    EXPECT_EQ(runBusTool(gp, {Kind::waitSrq, 1, {}}, out, steps), 0) << steps.str();
    // 64 is &H40, the request-service bit of a serial poll's status byte, so the wait must have
    // gone on to poll.
    EXPECT_EQ(out.str(), "64\n");
    EXPECT_NE(steps.str().find("SRQI"), std::string::npos) << steps.str();
}

}  // namespace
