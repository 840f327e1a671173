// Start-up of whole processes, each to its first frame: the probe building the panel's window
// against the same probe building a bare window, a window showing a line of Japanese, and a window
// showing only the panel's captions. Timed: the kinds run in turn, each round starting with the
// next kind, so that none always follows another; medians compared. Counted: the instructions the
// panel and the captions window run, under callgrind, which gives the same count on every run and
// on a busy machine.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <string>
#include <string_view>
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

// The instructions one run of the probe executes, as callgrind counts them; negative when it
// could not be counted.
double countInstructions(const char* kind) {
    int report[2];
    if (pipe(report) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, report[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, report[0]);
    posix_spawn_file_actions_addclose(&actions, report[1]);
    char* const argv[] = {const_cast<char*>("valgrind"),
                          const_cast<char*>("--tool=callgrind"),
                          const_cast<char*>("--callgrind-out-file=/dev/null"),
                          const_cast<char*>(STARTUP_PROBE),
                          const_cast<char*>(kind),
                          nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, "valgrind", &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(report[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t got; (got = read(report[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(got));
    close(report[0]);
    if (spawned != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    // callgrind's summary line: "==pid== Collected : 85214697".
    constexpr std::string_view kCollected = "Collected : ";
    const std::size_t at = text.find(kCollected);
    if (at == std::string::npos) return -1;
    try {
        return std::stod(text.substr(at + kCollected.size()));
    } catch (const std::exception&) {
        return -1;
    }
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
    const double panelInstructions = countInstructions(kKindNames[kPanel]);
    const double captionsInstructions = countInstructions(kKindNames[kCaptions]);
    if (panelInstructions <= 0 || captionsInstructions <= 0) {
        std::fprintf(stderr, "startup_bench: callgrind could not count the probe's instructions\n");
        return 1;
    }
    // The panel against a window of plain labels holding the same texts in the same fonts: what
    // the panel's controls add to the first frame, counted, then timed.
    figures::printAtMost("startup_vs_captions_window", panelInstructions / captionsInstructions,
                         1.1);
    figures::printReported("startup_vs_captions_timed", ms[kPanel] / ms[kCaptions]);
    figures::printReported("startup_panel_minstr", panelInstructions / 1e6);
    figures::printReported("startup_captions_minstr", captionsInstructions / 1e6);
    // The panel against a bare window and against a window of one Japanese line: reported only,
    // since neither window shows the panel's texts, whose fonts and layout no change to the
    // controls can remove.
    figures::printReported("startup_ratio", ms[kPanel] / ms[kMinimal]);
    figures::printReported("startup_vs_text_window", ms[kPanel] / ms[kText]);
    // What showing the panel's captions alone costs, in the same fonts: a floor under the ratio
    // above that no change to the controls can pass.
    figures::printReported("startup_captions_vs_text", ms[kCaptions] / ms[kText]);
    figures::printReported("startup_panel_ms", ms[kPanel]);
    figures::printReported("startup_minimal_ms", ms[kMinimal]);
    figures::printReported("startup_text_ms", ms[kText]);
    figures::printReported("startup_captions_ms", ms[kCaptions]);
    return 0;
}
