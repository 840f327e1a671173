// The bus tools run as processes with no display: the simulated panel on its bench, and the real
// panel on the bench's library found as libgpib.so.0; each prints the reply's bytes alone on
// standard output and ends with the status of its steps.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/program_run.h"

namespace {

namespace fs = std::filesystem;
using test_support::ProgramRun;

// A folder of its own holding the bench's library as libgpib.so.0.
std::string benchDriverFolder() {
    return test_support::driverFolder(testing::TempDir(), "bus-tool-driver", BENCH_LIBRARY);
}

// Runs the simulated panel with its words, or the real panel on the bench's library with the
// bench words in GPIB_SIM_OPTIONS; no window system, so a tool that opened a window would fail.
ProgramRun runTool(bool real, const std::vector<std::string>& benchWords,
                   const std::vector<std::string>& toolWords) {
    std::vector<std::string> argv{real ? REAL_PANEL : SIM_PANEL};
    std::map<std::string, std::optional<std::string>> environment{
        {"QT_QPA_PLATFORM", "no-window-system"}};
    if (real) {
        std::string options;
        for (const std::string& word : benchWords) options += (options.empty() ? "" : " ") + word;
        environment["LD_LIBRARY_PATH"] = benchDriverFolder();
        environment["GPIB_SIM_OPTIONS"] = options;
    } else {
        argv.insert(argv.end(), benchWords.begin(), benchWords.end());
    }
    argv.insert(argv.end(), toolWords.begin(), toolWords.end());
    return test_support::runProgram(argv, environment);
}

TEST(BusToolPrograms, QueryPollAndAFailureAlikeInBothPrograms) {
    for (const bool real : {false, true}) {
        SCOPED_TRACE(real ? "zaq415xdp926" : "zaq415xdp926-sim");
        const ProgramRun query = runTool(real, {}, {"--query", "2", ":INPUT? BYTE0"});
        EXPECT_EQ(query.status, 0) << query.err;
        EXPECT_EQ(query.out, "IN0\r\n");
        EXPECT_NE(query.err.find("  GpWrite \":INPUT? BYTE0\": STA:&H100< CMPL > err:&H0 done\n"),
                  std::string::npos)
            << query.err;

        const ProgramRun poll = runTool(real, {"--srq", "1"}, {"--serial-poll", "1"});
        EXPECT_EQ(poll.status, 0) << poll.err;
        EXPECT_EQ(poll.out, "64\n");

        const ProgramRun unheard =
            runTool(real, {"--xdp", "none"}, {"--query", "2", ":INPUT? BYTE0"});
        EXPECT_EQ(unheard.status, 1);
        EXPECT_EQ(unheard.out, "");
        EXPECT_NE(unheard.err.find("err:ENOL<No Listener> failed\n"), std::string::npos)
            << unheard.err;
    }
}

// A trace that cannot be written: the tool still does its work and prints its reply, the failure
// is said once as the panels say it, and the status is 1, as the trace lacks what was asked for.
TEST(BusToolPrograms, SayATraceThatCannotBeWrittenAndEndWithStatusOne) {
    for (const bool real : {false, true}) {
        const std::string program = real ? "zaq415xdp926" : "zaq415xdp926-sim";
        SCOPED_TRACE(program);
        const ProgramRun query =
            runTool(real, {}, {"--trace", "/dev/full", "--query", "2", ":INPUT? BYTE0"});
        EXPECT_EQ(query.status, 1) << query.err;
        EXPECT_EQ(query.out, "IN0\r\n");
        const std::string said = program +
                                 ": cannot write the trace \"/dev/full\": No space left on "
                                 "device; each later write is tried again, and a gap marked "
                                 "where writing resumes\n";
        const std::size_t first = query.err.find(said);
        EXPECT_NE(first, std::string::npos) << query.err;
        EXPECT_EQ(query.err.find(said, first + 1), std::string::npos) << query.err;
        EXPECT_NE(query.err.find("  GpCloseAll: "), std::string::npos) << query.err;
    }
}

TEST(BusToolPrograms, OutputKeepsEveryByteOfTheReply) {
    const ProgramRun query =
        runTool(false, {"--reply", "7=\\x00\\xFF\\r\\n"}, {"--query", "7", "?"});
    EXPECT_EQ(query.status, 0) << query.err;
    EXPECT_EQ(query.out, std::string("\0\xFF\r\n", 4));
}

}  // namespace
