// Start-up of whole processes to their first painted frame, counted in instructions under
// callgrind: each program through its own main with its usual arguments (none), the simulated
// panel replaying a recording of 1,000 presses, and the window of the panel's captions as plain
// labels, which every figure is held against. The kinds run in turn, round by round; medians.
#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "benchmarks/figures.h"
#include "benchmarks/instructions.h"
#include "benchmarks/status_read.h"
#include "bus/mgpni.h"
#include "gpib/trace_writer.h"
#include "gpib/tracing_driver.h"
#include "sim/bench.h"

namespace {

constexpr int kRounds = 3;
constexpr int kRecordedPresses = 1000;

// A trace of kRecordedPresses status reads on the bench, as the panel makes them.
bool recordPresses(const std::string& path) {
    std::string error;
    const auto trace = gpib::TraceWriter::toFile(
        path, PANEL_VERSION_LINE, [] { return std::string("the simulated bench"); }, error);
    if (!trace) {
        std::fprintf(stderr, "startup_bench: %s\n", error.c_str());
        return false;
    }
    sim::Bench bench{sim::BenchOptions{}};
    gpib::TracingDriver traced(bench, *trace);
    bus::MGPNI gp(traced);
    for (int press = 0; press < kRecordedPresses; ++press) {
        readZaqStatus(gp);
    }
    return true;
}

}  // namespace

int main() {
    const std::string recording =
        (std::filesystem::temp_directory_path() / "zaq415xdp926-startup-bench.trace").string();
    std::filesystem::remove(recording);
    if (!recordPresses(recording)) return 1;

    struct Kind {
        const char* name;
        std::vector<std::string> argv;
        std::vector<double> counts;
    };
    std::array<Kind, 4> kinds = {{
        {"captions window", {CAPTIONS_WINDOW}, {}},
        {"zaq415xdp926", {REAL_PANEL}, {}},
        {"zaq415xdp926-sim", {SIM_PANEL}, {}},
        {"zaq415xdp926-sim --replay", {SIM_PANEL, "--replay", recording}, {}},
    }};
    for (int round = 0; round < kRounds; ++round) {
        for (std::size_t turn = 0; turn < kinds.size(); ++turn) {
            Kind& kind = kinds[(std::size_t(round) + turn) % kinds.size()];
            const double counted = instructions::untilFirstFrame(kind.argv);
            if (counted <= 0) {
                std::fprintf(stderr, "startup_bench: %s could not be counted to its first frame\n",
                             kind.name);
                return 1;
            }
            kind.counts.push_back(counted);
        }
    }
    std::filesystem::remove(recording);
    const double captions = figures::median(kinds[0].counts);
    const double real = figures::median(kinds[1].counts);
    const double sim = figures::median(kinds[2].counts);
    const double replay = figures::median(kinds[3].counts);
    figures::printAtMost("startup_real_vs_captions_window", real / captions, 1.10);
    figures::printAtMost("startup_sim_vs_captions_window", sim / captions, 1.10);
    figures::printAtMost("replay_startup_vs_startup", replay / sim, 1.10);
    figures::printReported("startup_captions_minstr", captions / 1e6);
    figures::printReported("startup_real_minstr", real / 1e6);
    figures::printReported("startup_sim_minstr", sim / 1e6);
    figures::printReported("startup_replay_minstr", replay / 1e6);
    return 0;
}
