#pragma once

#include <functional>
#include <string>
#include <vector>

#include "gpib/append_file.h"

// Says the failed writes of the files a program keeps (its trace, its log): each file's first
// failure on standard error at once, under the program's name, and to the window once there is
// one (app/write_failures_in_pane.h). It must outlive the files it is given to.
class WriteFailureReport {
public:
    using Show = std::function<void(const std::string& line)>;

    explicit WriteFailureReport(const char* program) : program_(program) {}

    // The report to give to a file.
    gpib::AppendFile::FailureReport report();
    // From now on failures are shown by `show` too, and those said before are shown at once.
    void showBy(Show show);

private:
    const char* const program_;
    Show show_;
    std::vector<std::string> said_;
};
