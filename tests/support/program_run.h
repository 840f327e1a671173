#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace test_support {

// What a program left when it ended: its exit status (128 + the signal when a signal ended it, -1
// when it had to be killed after the time allowed), and all it wrote on each stream.
struct ProgramRun {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs argv[0] with exactly these arguments (no shell between), with the environment of the test
// changed by `changes` (a variable mapped to nullopt is removed), in English (LANG=C.UTF-8, no
// LANGUAGE, LC_ALL or LC_MESSAGES) unless `changes` sets those. A program still running after
// 60 seconds is killed.
ProgramRun runProgram(const std::vector<std::string>& argv,
                      const std::map<std::string, std::optional<std::string>>& changes = {});

// A new folder `name` in a folder of this process's own under `parent`, holding `library` as
// libgpib.so.0 (nothing when `library` is empty): a driver folder for LD_LIBRARY_PATH. Tests of one
// program may run side by side.
std::string driverFolder(const std::string& parent, const std::string& name,
                         const std::string& library);

// A message of one line: printable ASCII, ending in its one line feed.
bool isOnePrintableLine(std::string_view text);

}  // namespace test_support
