/*
 * Starts the simulated panel as a child process through the shell and judges it by its exit code
 * and printed text: a bad bench option must end it with code 2 and one line of error, --help with
 * code 0 and the list of options.
 */
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

struct Outcome {
    int status;
    std::string output;
};

// Runs the simulated panel with `words` and collects one of its output streams.
Outcome runSimPanel(const std::string& words, bool standardError) {
    // The shell applies redirections from left to right: standard error joins the pipe first, and
    // only then does standard output go to /dev/null. In the other order both would be discarded.
    const std::string command = std::string(SIM_PANEL) + " " + words +
                                (standardError ? " 2>&1 >/dev/null" : " 2>/dev/null");
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return {-1, {}};
    std::string output;
    char chunk[256];
    while (std::fgets(chunk, sizeof chunk, pipe) != nullptr) output += chunk;
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

TEST(SimPanel, ABadBenchOptionIsNamedOnOneLineAndThePanelDoesNotStart) {
    const struct {
        const char* words;
        const char* named;
    } cases[] = {
        {"--bogus", "--bogus"},
        {"--zaq 31", "31"},
        {"--xdp -1", "-1"},
        {"--reply '1=\\q'", "\\q"},
        {"--fault ibfoo=EDVR", "ibfoo"},
        {"--fault ibrd=EFOO", "EFOO"},
        {"--zaq 4 --xdp 4", "4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.words);
        const Outcome run = runSimPanel(c.words, true);
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.output.find(c.named), std::string::npos) << run.output;
        // On empty output both sides wrap to npos and agree, so the check above is the one that
        // catches a silent panel.
        EXPECT_EQ(run.output.find('\n'), run.output.size() - 1) << run.output;
    }
}

TEST(SimPanel, HelpListsEveryOption) {
    const Outcome run = runSimPanel("--help", false);
    EXPECT_EQ(run.status, 0);
    for (const char* option : {"--zaq", "--xdp", "--reply", "--fault", "--real-time", "--trace"})
        EXPECT_NE(run.output.find(option), std::string::npos) << option;
}

}  // namespace
