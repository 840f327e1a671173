#pragma once

#include <string>
#include <vector>

// Instruction counts from callgrind, which gives about the same count on every run and on a busy
// machine, where wall time varies from run to run by more than the differences measured.
namespace instructions {

// Counts the instructions of pieces of this program's own work. A program counts only when it
// runs under callgrind: `runUnderCallgrind` starts it again so, with the same arguments.
class Counter {
public:
    // The file callgrind writes its counts to, which the program was started with; see
    // runUnderCallgrind.
    explicit Counter(std::string countsFile) : countsFile_(std::move(countsFile)) {}

    // The instructions `work` runs, from the moment it starts to its end.
    template <typename Work>
    double count(Work&& work) {
        start();
        work();
        return stop();
    }

private:
    void start();
    double stop();

    std::string countsFile_;
    int dumps_ = 0;
};

// When this program runs under callgrind, the file its counts go to (for Counter); otherwise runs
// the program again under callgrind with the same arguments and ends with its exit status.
std::string runUnderCallgrind(int argc, char** argv);

// The instructions a program runs from its start to its first painted frame (the first flush of
// a window's backing store), after which it is ended; negative when it could not be counted.
// `environment` holds extra NAME=VALUE entries.
double untilFirstFrame(const std::vector<std::string>& argv,
                       const std::vector<std::string>& environment = {});

// A program's run to its end under callgrind.
struct Run {
    double instructions;  // as counted; negative when there is no count
    std::string output;   // what it wrote to its standard output
    std::string failure;  // why the run does not count, or empty
};

// Runs a program to its end and counts its instructions: all of them, the dynamic loader's
// included, or, with `within` (a function's name, such as "main"), only those run while that
// function is on the stack. `environment` holds extra NAME=VALUE entries.
Run ofRun(const std::vector<std::string>& argv, const std::vector<std::string>& environment = {},
          const std::string& within = "");

}  // namespace instructions
