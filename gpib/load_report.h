#pragma once

#include <string>
#include <vector>

namespace gpib {

// One library the loader tried and did not keep, with the reason: the system loader's own text, or
// the entry points it lacks.
struct LoadAttempt {
    std::string library;
    std::string reason;

    friend bool operator==(const LoadAttempt&, const LoadAttempt&) = default;
};

// What the loader did at its first call: the libraries it passed over, in the order tried, and the
// one it kept, if any. The program decides how to show it.
struct LoadReport {
    std::vector<LoadAttempt> passedOver;
    std::string loadedLibrary;  // the name as tried; empty when none loaded
    std::string loadedPath;     // the file the system loaded for it

    bool loaded() const { return !loadedLibrary.empty(); }
};

// The driver as a trace's first line names it: its full path and name, or what was tried. The
// path is escaped, so that the line stays one line of text.
std::string traceDriverName(const LoadReport& report);

}  // namespace gpib
