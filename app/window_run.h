#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "options/option_table.h"

class ReplayDepartures;
class WriteFailureReport;
namespace gpib {
class AppendFile;
class Driver;
class LibraryDriver;
}  // namespace gpib
namespace sim {
class Bench;
}

// What a program hands its window once the command line has been read and its files opened: the
// driver and what the window shows of it. Plain C++: on Linux the window is a library of its own,
// loaded only when a window opens (app/window_opening.h), so that the command-line forms never
// load Qt.
struct WindowRun {
    options::Program program = options::Program::realPanel;
    const char* versionLine = "";
    char** argv = nullptr;  // the program's words, of which Qt is given the first only
    gpib::Driver* driver = nullptr;
    gpib::LibraryDriver* library = nullptr;  // the real panel's loader
    sim::Bench* bench = nullptr;             // the simulated panel's bench, when not replaying
    ReplayDepartures* departures = nullptr;  // a replay's
    std::optional<std::string> replayFile;
    gpib::AppendFile* logFile = nullptr;  // --log's
    WriteFailureReport* writeFailures = nullptr;
    std::vector<std::filesystem::path> runFiles;
};

// Opens the window and runs it until it is closed: the program's exit status.
int runWindow(WindowRun& run);
