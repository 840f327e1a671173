#pragma once

#include <string>

// A bus tool asked for on the command line: one exchange with one address, with no window.
struct ToolRequest {
    enum class Kind { query, send, serialPoll, clear, waitSrq };
    Kind kind = Kind::query;
    int address = 0;   // 0..30
    std::string text;  // query and send: the command as typed, escapes not yet read
};
