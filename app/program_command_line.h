#pragma once

#include <optional>
#include <string>
#include <vector>

#include "options/option_reader.h"
#include "options/tool_request.h"

// What a program's command line asks for, the real panel's and the simulated panel's alike
// (options/option_table.cpp lists their options), read by each option's id. --help or --version
// stands alone; --check and the tools open no window and keep no log; a recording replayed takes
// no bench option but --real-time. The bench's own words are left in `words`, for the bench.
struct ProgramCommandLine {
    options::ReadWords words;
    bool help = false;
    bool version = false;
    bool check = false;
    std::optional<std::string> traceFile;  // the simulated panel's may be empty: standard error
    std::optional<std::string> logFile;
    std::optional<std::string> replayFile;
    std::optional<options::ToolRequest> tool;
    std::string error;  // one line naming the word refused; empty when every word was taken
};

// Reads the words after the program's name.
ProgramCommandLine readProgramCommandLine(options::Program program,
                                          const std::vector<std::string>& words);
