// The real panel's set-up check, run as a process on the bench's library found as libgpib.so.0 in
// an absolute LD_LIBRARY_PATH folder, on a library without ibln, and with no driver at all.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "gpib/trace_line.h"
#include "tests/support/program_run.h"

namespace {

using test_support::ProgramRun;

namespace fs = std::filesystem;

// A folder of its own holding `library` as libgpib.so.0.
std::string driverFolder(const std::string& name, const std::string& library) {
    return test_support::driverFolder(testing::TempDir(), "driver-check-" + name, library);
}

// No window system: a check that went on to open a window would abort instead.
ProgramRun check(const std::string& folder, std::optional<std::string> benchWords,
                 std::vector<std::string> more = {}) {
    std::vector<std::string> argv = {REAL_PANEL, "--check"};
    argv.insert(argv.end(), more.begin(), more.end());
    return test_support::runProgram(argv, {{"QT_QPA_PLATFORM", "no-window-system"},
                                           {"LD_LIBRARY_PATH", folder},
                                           {"GPIB_SIM_OPTIONS", std::move(benchWords)}});
}

bool holds(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST(DriverCheck, ReportsTheDriverTheBoardAndTheListeners) {
    const std::string folder = driverFolder("bench", GPIB_SIM_PATH);
    const struct {
        const char* name;
        std::optional<std::string> benchWords;
        int status;
        std::vector<std::string> said;
    } cases[] = {
        {"both instruments",
         std::nullopt,
         0,
         {"  libgpib.so.0: loaded from " + folder + "/libgpib.so.0\n",
          "  GpInit: STA:&H100< CMPL > err:&H0 done\n",
          "  GpSetTimeout: STA:&H100< CMPL > err:&H0 done\n",
          "  GpInterfaceClear: STA:&H130< CMPL CIC ATN > err:&H0 done\n",
          // The bench's library reaches its board without the device file.
          "Device file of board 0:\n  /dev/gpib0: not used by " + folder +
              "/libgpib.so.0, with which board 0 came online without opening it\n",
          "ibln at addresses 0 to 30:\n  1, 2\n",
          "Verdict: ready: board 0 is online with " + folder + "/libgpib.so.0; listeners: 1, 2\n"}},
        {"no XDP-926",
         "--xdp none",
         0,
         {"ibln at addresses 0 to 30:\n  1\n", "Verdict: ready: ", "; listeners: 1\n"}},
        {"nobody listening",
         "--xdp none --zaq none",
         0,
         {"ibln at addresses 0 to 30:\n  none\n", "; listeners: none\n"}},
        {"the board failing to open",
         "--fault ibdev=ENEB",
         1,
         {"  GpInit: STA:&H8100< ERR CMPL > err:ENEB<No GPIB board> failed\n",
          "Device file of board 0:\n  /dev/gpib0: " +
              std::string(fs::exists("/dev/gpib0") ? "present" : "missing"),
          "Verdict: not ready: board 0 did not come online with " + folder + "/libgpib.so.0\n"}},
        {"the clear failing",
         "--fault ibsic=ESAC",
         1,
         {"  GpInterfaceClear: STA:&H8100< ERR CMPL > err:ESAC<Not Sys Ctrlr> failed\n",
          "Verdict: not ready: "}},
        {"one listener address failing",
         "--fault ibln#3=EBUS",
         0,
         {"  ibln at address 2 failed: iberr EBUS\n  1\n", "; listeners: 1\n"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ProgramRun run = check(folder, c.benchWords);
        EXPECT_EQ(run.status, c.status) << run.out << run.err;
        EXPECT_EQ(run.err, "");
        for (const std::string& part : c.said)
            EXPECT_TRUE(holds(run.out, part)) << part << "\n" << run.out;
        EXPECT_TRUE(holds(run.out, "Device file of board 0:\n  /dev/gpib0: ")) << run.out;
        EXPECT_TRUE(holds(run.out, "  GpCloseAll: ")) << run.out;
    }
}

TEST(DriverCheck, SaysWhenTheDriverLacksIbln) {
    const std::string folder = driverFolder("older", FAKE_WITHOUT_IBLN_PATH);
    const ProgramRun run = check(folder, std::nullopt);
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_TRUE(holds(run.out, "  unknown (the driver lacks ibln)\n")) << run.out;
    EXPECT_TRUE(holds(run.out, "; listeners: unknown (the driver lacks ibln)\n")) << run.out;
}

TEST(DriverCheck, WithNoDriverNamesEveryLibraryTriedAndEndsWithStatusOne) {
    const ProgramRun run = check(driverFolder("none", ""), std::nullopt);
    EXPECT_EQ(run.status, 1);
    for (const char* library : {"libgpib.so.0", "libni4882.so", "libgpibapi.so"})
        EXPECT_TRUE(holds(run.out, std::string("  ") + library + ": passed over (")) << run.out;
    EXPECT_TRUE(holds(run.out, "  none loaded\n  Install the NI-488.2-compatible GPIB driver"));
    EXPECT_TRUE(holds(run.out, "Verdict: not ready: no GPIB driver library could be loaded\n"));
    EXPECT_FALSE(holds(run.out, "GpInit")) << run.out;
}

// With --trace, the check's calls are traced, after a first line naming the driver by its path.
TEST(DriverCheck, TracesItsCallsWithTheDriversFullPath) {
    const std::string folder = driverFolder("traced", GPIB_SIM_PATH);
    const std::string tracePath = folder + "/check.trace";
    const ProgramRun run = check(folder, std::nullopt, {"--trace", tracePath});
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    std::ifstream in(tracePath);
    std::string first;
    std::getline(in, first);
    EXPECT_TRUE(first.starts_with("# zaq415xdp926 " PROJECT_VERSION " trace; driver: " + folder +
                                  "/libgpib.so.0 (libgpib.so.0); started "))
        << first;
    std::vector<std::string> calls;
    for (std::string line; std::getline(in, line);)
        calls.push_back(gpib::callText(gpib::parseTraceLine(line).value().record));
    ASSERT_GE(calls.size(), 31u);
    EXPECT_EQ(calls.front(), "ibdev(0, 0, 0, 11, 1, 2061) = 16 ibsta=0x0100 iberr=0 ibcntl=0");
    EXPECT_NE(std::find(calls.begin(), calls.end(),
                        "ibln(0, 2, 0, 1) = 304 ibsta=0x0130 iberr=0 ibcntl=0"),
              calls.end());
}

// The library's path comes from outside: a folder named with control characters shows escaped,
// in the report and in the trace's first line, and the trace stays one line a call.
TEST(DriverCheck, ShowsTheLibrarysPathAsPlainText) {
    const std::string folder = driverFolder("esc\x1B[2J\nx", GPIB_SIM_PATH);
    const std::string tracePath = folder + "/check.trace";
    const ProgramRun run = check(folder, std::nullopt, {"--trace", tracePath});
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_EQ(run.out.find('\x1B'), std::string::npos) << run.out;
    EXPECT_TRUE(holds(run.out, "esc\\x1B[2J\\nx/libgpib.so.0\n")) << run.out;
    std::ifstream in(tracePath);
    std::string first, second;
    std::getline(in, first);
    std::getline(in, second);
    EXPECT_TRUE(holds(first, "esc\\x1B[2J\\nx/libgpib.so.0 (libgpib.so.0)")) << first;
    EXPECT_TRUE(gpib::parseTraceLine(second)) << second;
}

// A driver whose ibdev never returns: what came before is printed, even into a pipe, and the check
// says where the driver hangs and ends with status 1.
TEST(DriverCheck, SaysWhereTheDriverHangsAndEndsWithStatusOne) {
    const std::string folder = driverFolder("hanging", FAKE_HANGING_PATH);
    const ProgramRun run = check(folder, std::nullopt);
    EXPECT_EQ(run.status, 1) << run.out << run.err;
    EXPECT_TRUE(holds(run.out, "  libgpib.so.0: loaded from " + folder + "/libgpib.so.0\n"))
        << run.out;
    EXPECT_TRUE(holds(run.out,
                      "Board 0, brought online as a press does:\n  GpInit: no answer within "
                      "5000 ms (the press's timeout and 2000 ms more): the driver hangs\n"
                      "Verdict: not ready: the driver hangs in GpInit\n"))
        << run.out;
}

// The command-line tools watch the driver as the check does: a tool on a driver whose ibdev never
// returns says where it hangs and ends with status 1.
TEST(DriverCheck, AToolSaysWhereTheDriverHangsToo) {
    const std::string folder = driverFolder("hanging-tool", FAKE_HANGING_PATH);
    const ProgramRun run = test_support::runProgram(
        {REAL_PANEL, "--query", "2", ":INPUT? BYTE0"},
        {{"QT_QPA_PLATFORM", "no-window-system"}, {"LD_LIBRARY_PATH", folder}});
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(holds(run.err,
                      "Address 2, as a press reaches it:\n  GpInit: no answer within 5000 ms (the "
                      "press's timeout and 2000 ms more): the driver hangs\n"))
        << run.err;
}

// A trace that cannot be written fails the check, which says so.
TEST(DriverCheck, EndsWithStatusOneWhenItsTraceCannotBeWritten) {
    const std::string folder = driverFolder("full", GPIB_SIM_PATH);
    const ProgramRun run = check(folder, std::nullopt, {"--trace", "/dev/full"});
    EXPECT_EQ(run.status, 1) << run.out << run.err;
    EXPECT_TRUE(holds(run.out, "Verdict: ready: ")) << run.out;
    EXPECT_EQ(run.err,
              "zaq415xdp926: cannot write the trace \"/dev/full\": No space left on device; each "
              "later write is tried again, and a gap marked where writing resumes\n");
}

}  // namespace
