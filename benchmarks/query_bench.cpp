// One query of the XDP-926's input port from the command line, `zaq415xdp926 --query 2 ':INPUT?
// BYTE0'`, on the bench's library found as the real driver, against the least a program does for
// it (query_floor: open, write, read, close, plain C, linked to the library). Counted in
// instructions under callgrind: each program's own work (what runs within main) and its whole
// process (the dynamic loader's binding included). The four kinds run in turn, round by round;
// medians.
#include <stdlib.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "benchmarks/figures.h"
#include "benchmarks/instructions.h"

#include "benchmarks/run_folder.h"

namespace {

constexpr int kRounds = 3;
constexpr const char* kReply = "IN0\r\n";

// A folder of the run's own holding the bench's library under the names the tool loads and the
// floor was linked to.
class DriverFolder : public RunFolder {
public:
    DriverFolder() : RunFolder("zaq415xdp926-query") {
        for (const char* name : {"libgpib.so.0", "libgpib-sim.so"})
            std::filesystem::create_symlink(BENCH_LIBRARY, path() / name);
    }
};

}  // namespace

int main() {
    // The only copy of the variable: with more, the tool would start itself again with one, and
    // callgrind would count no further than that new start.
    unsetenv("LD_LIBRARY_PATH");
    const DriverFolder driver;
    const std::vector<std::string> environment = {"LD_LIBRARY_PATH=" + driver.path().string()};
    struct Kind {
        const char* name;
        std::vector<std::string> argv;
        const char* within;
        std::vector<double> counts;
    };
    const std::vector<std::string> tool = {REAL_PANEL, "--query", "2", ":INPUT? BYTE0"};
    const std::vector<std::string> floor = {QUERY_FLOOR};
    std::array<Kind, 4> kinds = {{
        {"the tool's main", tool, "main", {}},
        {"the floor's main", floor, "main", {}},
        {"the tool's process", tool, "", {}},
        {"the floor's process", floor, "", {}},
    }};
    for (int round = 0; round < kRounds; ++round) {
        for (std::size_t turn = 0; turn < kinds.size(); ++turn) {
            Kind& kind = kinds[(std::size_t(round) + turn) % kinds.size()];
            const instructions::Run run = instructions::ofRun(kind.argv, environment, kind.within);
            if (!run.failure.empty() || run.output != kReply) {
                std::fprintf(stderr,
                             "query_bench: %s could not be counted: %s; it printed \"%s\"\n",
                             kind.name, run.failure.empty() ? "a wrong reply" : run.failure.c_str(),
                             run.output.c_str());
                return 1;
            }
            kind.counts.push_back(run.instructions);
        }
    }
    const double toolMain = figures::median(kinds[0].counts);
    const double floorMain = figures::median(kinds[1].counts);
    const double toolProcess = figures::median(kinds[2].counts);
    const double floorProcess = figures::median(kinds[3].counts);
    figures::printAtMost("query_vs_ibterm_instructions", toolMain / floorMain, 1.0);
    figures::printAtMost("query_process_vs_floor_process", toolProcess / floorProcess, 1.2);
    figures::printReported("query_main_minstr", toolMain / 1e6);
    figures::printReported("query_floor_main_minstr", floorMain / 1e6);
    figures::printReported("query_process_minstr", toolProcess / 1e6);
    figures::printReported("query_floor_process_minstr", floorProcess / 1e6);
    return 0;
}
