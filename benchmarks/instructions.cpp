/*
 * Counts executed instructions by running programs under valgrind's callgrind and reading the
 * summary line of the dumps it writes. A program can run itself again through runUnderCallgrind
 * and count stretches of its own work with Counter, or untilFirstFrame and ofRun can start another
 * program and count it from outside. Each run started here has its own folder for the dumps, kept
 * until the run has been waited for.
 */
#include "benchmarks/instructions.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <valgrind/callgrind.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <thread>

extern char** environ;

#include "benchmarks/run_folder.h"

namespace instructions {

namespace {

// Where a counting run under callgrind writes its counts; set for the program run again.
constexpr const char* kCountsFileVariable = "BENCH_CALLGRIND_COUNTS";
// Limits only the wait for a first frame; the other runs are waited for without a limit.
constexpr auto kAllowed = std::chrono::seconds(300);

// The instructions a dump of callgrind's holds: its "summary:" line; negative without one.
double summaryOf(const std::string& path) {
    // A file that cannot be opened yields no lines and so gives -1 too. The 9 skipped characters
    // are "summary: ", so "summary: 1234" gives 1234.
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);)
        if (line.starts_with("summary: ")) return std::stod(line.substr(9));
    return -1;
}

// A folder of its own for one run's counts.
class CountsFolder : public RunFolder {
public:
    CountsFolder() : RunFolder("zaq415xdp926-counts") {}
};

// The pointers lead into `texts`, which must outlive them unchanged; the closing null is how
// posix_spawnp finds the end of a list.
std::vector<char*> pointersTo(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// Starts valgrind with `options` on argv. When `quiet`, its standard error goes to /dev/null and
// its standard output to `output`.
pid_t spawnCallgrind(std::vector<std::string> options, const std::vector<std::string>& argv,
                     const std::vector<std::string>& extraEnvironment, bool quiet,
                     const std::string& output = "/dev/null") {
    std::vector<std::string> words = {"valgrind", "--tool=callgrind", "--dump-line=no"};
    words.insert(words.end(), options.begin(), options.end());
    words.insert(words.end(), argv.begin(), argv.end());
    std::vector<std::string> environment;
    for (char** entry = environ; *entry != nullptr; ++entry) environment.emplace_back(*entry);
    environment.insert(environment.end(), extraEnvironment.begin(), extraEnvironment.end());

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // When not quiet, the child keeps this process's output streams, so a program run again by
    // runUnderCallgrind still prints where its user expects.
    if (quiet) {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    }
    pid_t pid = 0;
    // posix_spawnp looks valgrind up in PATH and returns an error number on failure, so only 0 is
    // success. Both pointer lists are temporaries that last until the call returns.
    const int spawned = posix_spawnp(&pid, "valgrind", &actions, nullptr, pointersTo(words).data(),
                                     pointersTo(environment).data());
    posix_spawn_file_actions_destroy(&actions);
    return spawned == 0 ? pid : -1;
}

}  // namespace

// Drops what was counted before, so that stop() gives only the stretch since this call. Outside
// valgrind both requests do nothing, and stop() then throws for want of a dump.
void Counter::start() {
    CALLGRIND_ZERO_STATS;
}

double Counter::stop() {
    CALLGRIND_DUMP_STATS;
    // Callgrind numbers the dumps asked for from 1, as in counts.1 and counts.2, so dumps_ must
    // rise once for each; a dump requested elsewhere in the program would put the names out of
    // step.
    const std::string dump = countsFile_ + "." + std::to_string(++dumps_);
    const double counted = summaryOf(dump);
    std::remove(dump.c_str());
    if (counted < 0) throw std::runtime_error("callgrind left no count in " + dump);
    return counted;
}

// Returns only in the run under callgrind, with the path of the counts file. The first process
// starts that run with the same arguments, waits and exits with its status, so whatever a program
// does before this call is done twice.
std::string runUnderCallgrind(int argc, char** argv) {
    if (RUNNING_ON_VALGRIND) {
        const char* file = std::getenv(kCountsFileVariable);
        if (file == nullptr) throw std::runtime_error("run under callgrind without a counts file");
        return file;
    }
    int status = 0;
    bool ran = false;
    {  // the folder is removed before the exit, which runs no destructor of this scope
        const CountsFolder folder;
        const std::string file = folder.file("counts");
        const pid_t pid = spawnCallgrind({"--quiet", "--callgrind-out-file=" + file},
                                         std::vector<std::string>(argv, argv + argc),
                                         {std::string(kCountsFileVariable) + "=" + file}, false);
        ran = pid >= 0 && waitpid(pid, &status, 0) == pid;
    }
    if (!ran) {
        std::fprintf(stderr, "%s: cannot run valgrind\n", argv[0]);
        std::exit(1);
    }
    // A run ended by a signal has no exit status of its own and gives 1.
    std::exit(WIFEXITED(status) ? WEXITSTATUS(status) : 1);
}

// Callgrind dumps on leaving the first QBackingStore::flush, so dump 1 covers the program from its
// start through that flush. The result is negative when no complete dump came in time.
double untilFirstFrame(const std::vector<std::string>& argv,
                       const std::vector<std::string>& environment) {
    const CountsFolder folder;
    const std::string file = folder.file("counts");
    const pid_t pid =
        spawnCallgrind({"--callgrind-out-file=" + file, "--dump-after=QBackingStore::flush*"}, argv,
                       environment, true);
    if (pid < 0) return -1;
    // The dump at the first flush is complete once its totals are written; the run then ends.
    const std::string dump = file + ".1";
    const auto deadline = std::chrono::steady_clock::now() + kAllowed;
    double counted = -1;
    int status = 0;
    bool ended = false;
    // Looks every 50 ms until there is a count, the program has ended or the time is up. The dump
    // is read after waitpid, so one completed just before the program ended is still found in that
    // last round.
    while (counted < 0 && !ended && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        ended = waitpid(pid, &status, WNOHANG) == pid;
        std::ifstream in(dump);
        const std::string text((std::istreambuf_iterator<char>(in)), {});
        if (text.find("\ntotals: ") != std::string::npos) counted = summaryOf(dump);
    }
    // The program may still be running with its frame counted. It is killed and waited for before
    // the folder goes, so no zombie is left and nothing writes there any more.
    if (!ended) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
    }
    return counted;
}

Run ofRun(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
          const std::string& within) {
    const CountsFolder folder;
    const std::string file = folder.file("counts");
    const std::string output = folder.file("output");
    std::vector<std::string> options = {"--callgrind-out-file=" + file};
    // Collection is switched on while the named function runs and off outside it; with `within`
    // empty the whole run counts.
    if (!within.empty()) options.push_back("--toggle-collect=" + within);
    const pid_t pid = spawnCallgrind(options, argv, environment, true, output);
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid) return {-1, "", "cannot run valgrind"};
    std::ifstream in(output, std::ios::binary);
    Run run{summaryOf(file), std::string((std::istreambuf_iterator<char>(in)), {}), ""};
    // The count and output are kept even when the run failed, so `failure` is what tells the two
    // apart. A signal is given as shells do it: signal 11 becomes status 139.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        run.failure =
            "ended with status " +
            std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
    else if (run.instructions < 0)
        run.failure = "left no count";
    return run;
}

}  // namespace instructions
