// Start-up of whole processes: the probe building the panel's window against the same probe
// building a bare window, a window showing a line of Japanese, and a window showing only the
// panel's captions. The kinds run in turn, each round starting with the next kind, so that none
// always follows another; medians compared.
#include <spawn.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <vector>

#include "benchmarks/figures.h"

extern char** environ;

namespace {

constexpr int kRuns = 41;

enum Kind { kPanel, kMinimal, kText, kCaptions, kKindCount };
constexpr std::array<const char*, kKindCount> kKindNames = {"panel", "minimal", "text", "captions"};

// Wall time of one run of the probe in microseconds; negative when it did not exit with 0.
double runProbe(const char* kind) {
    char* const argv[] = {const_cast<char*>(STARTUP_PROBE), const_cast<char*>(kind), nullptr};
    const auto start = figures::Clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, STARTUP_PROBE, nullptr, nullptr, argv, environ) != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    const double elapsed = figures::microseconds(start, figures::Clock::now());
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? elapsed : -1;
}

}  // namespace

int main() {
    // One untimed run of each fills the caches all will find warm.
    for (const char* kind : kKindNames) {
        if (runProbe(kind) < 0) {
            std::fprintf(stderr, "startup_bench: the probe %s %s failed\n", STARTUP_PROBE, kind);
            return 1;
        }
    }
    std::array<std::vector<double>, kKindCount> samples;
    for (int run = 0; run < kRuns; ++run) {
        for (int turn = 0; turn < kKindCount; ++turn) {
            const auto kind = static_cast<std::size_t>((run + turn) % kKindCount);
            const double elapsed = runProbe(kKindNames[kind]);
            if (elapsed < 0) {
                std::fprintf(stderr, "startup_bench: the probe %s failed\n", kKindNames[kind]);
                return 1;
            }
            samples[kind].push_back(elapsed);
        }
    }
    std::array<double, kKindCount> ms{};
    for (std::size_t kind = 0; kind < kKindCount; ++kind)
        ms[kind] = figures::median(samples[kind]) / 1000;
    // The panel against a window of plain labels holding the same texts in the same fonts: what
    // the panel's controls add to the first frame.
    figures::printAtMost("startup_vs_captions_window", ms[kPanel] / ms[kCaptions], 1.1);
    figures::printAtMost("startup_ratio", ms[kPanel] / ms[kMinimal], 1.3);
    figures::printAtMost("startup_vs_text_window", ms[kPanel] / ms[kText], 1.25);
    // What showing the panel's captions alone costs, in the same fonts: a floor under the ratio
    // above that no change to the controls can pass.
    figures::printReported("startup_captions_vs_text", ms[kCaptions] / ms[kText]);
    figures::printReported("startup_panel_ms", ms[kPanel]);
    figures::printReported("startup_minimal_ms", ms[kMinimal]);
    figures::printReported("startup_text_ms", ms[kText]);
    figures::printReported("startup_captions_ms", ms[kCaptions]);
    return 0;
}
