// Start-up of whole processes: the probe building the panel's window against the same probe
// building a bare window, and against one showing a line of Japanese, run in turn, medians
// compared.
#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <vector>

#include "bench/figures.h"

extern char** environ;

namespace {

constexpr int kRuns = 15;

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
    // One untimed run of each fills the caches both will find warm.
    if (runProbe("panel") < 0 || runProbe("minimal") < 0 || runProbe("text") < 0) {
        std::fprintf(stderr, "startup_bench: the probe %s failed\n", STARTUP_PROBE);
        return 1;
    }
    std::vector<double> panel;
    std::vector<double> minimal;
    std::vector<double> text;
    for (int run = 0; run < kRuns; ++run) {
        panel.push_back(runProbe("panel"));
        minimal.push_back(runProbe("minimal"));
        text.push_back(runProbe("text"));
        if (panel.back() < 0 || minimal.back() < 0 || text.back() < 0) {
            std::fprintf(stderr, "startup_bench: the probe failed\n");
            return 1;
        }
    }
    const double panelMs = figures::median(panel) / 1000;
    const double minimalMs = figures::median(minimal) / 1000;
    const double textMs = figures::median(text) / 1000;
    figures::printAtMost("startup_ratio", panelMs / minimalMs, 1.3);
    figures::printReported("startup_vs_text_window", panelMs / textMs);
    figures::printReported("startup_panel_ms", panelMs);
    figures::printReported("startup_minimal_ms", minimalMs);
    figures::printReported("startup_text_ms", textMs);
    return 0;
}
