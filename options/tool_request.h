#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "options/option_reader.h"

namespace options {

// One bus tool asked on the command line: --query, --send, --serial-poll, --clear or --wait-srq.
struct ToolRequest {
    enum class Kind { query, send, serialPoll, clear, waitSrq };
    Kind kind = Kind::query;
    int address = 0;
    std::string bytes;  // query/send: the command's bytes, its escapes read

    friend bool operator==(const ToolRequest&, const ToolRequest&) = default;
};

// A bus address from a word: plain decimal digits, 0..30; nullopt for anything else.
std::optional<int> readAddress(std::string_view word);

// The tool the options ask for, if any, into `tool`; a refusal when the address is bad, when the
// command has a bad escape, when two tools are given, or when a tool comes with --check, --log or
// --replay. Empty when fine.
std::string readToolRequest(const ReadWords& read, std::optional<ToolRequest>& tool);

}  // namespace options
