#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "options/tool_request.h"

// What the real panel's command line asks for (options/option_table.cpp lists its options).
// --help or --version stands alone; --trace FILE and --log FILE and --check combine, but --check
// keeps no log, and each is given once.
struct PanelCommandLine {
    bool help = false;
    bool version = false;
    bool check = false;
    std::optional<std::string> traceFile;
    std::optional<std::string> logFile;
    std::optional<options::ToolRequest> tool;
    std::string error;  // one line naming the word refused; empty when every word was taken
};

// Reads the words after the program's name.
PanelCommandLine readPanelCommandLine(const std::vector<std::string>& words);

// The --help text, wrapped to `width` columns.
std::string panelUsage(std::size_t width);
