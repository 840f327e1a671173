#pragma once

#include <span>
#include <string_view>

#include "text/translatable.h"

namespace options {

// The programs that read options: the real panel, the simulated panel, the bench's library (from
// GPIB_SIM_OPTIONS) and gpib-trace (the words before its "--"). A row names those that take it, as
// a set of these bits.
enum class Program : unsigned { realPanel = 1, simPanel = 2, benchLibrary = 4, gpibTrace = 8 };

constexpr unsigned operator|(Program a, Program b) {
    return static_cast<unsigned>(a) | static_cast<unsigned>(b);
}
constexpr unsigned operator|(unsigned a, Program b) {
    return a | static_cast<unsigned>(b);
}

// What follows an option's name.
enum class Takes {
    nothing,
    value,          // one word, or attached after '='
    optionalValue,  // one word when the next word is not an option; or attached after '='
    addressAndText  // an address (or attached after '='), then a text: the next word as it is
};

// What an option is, whatever its spelling: the programs go by this, never by the name.
enum class OptionId {
    zaq,
    xdp,
    reply,
    sad,
    name,
    fault,
    srq,
    control,
    realTime,
    trace,
    replay,
    log,
    check,
    query,
    send,
    serialPoll,
    clear,
    waitSrq,
    help,
    version,
};

// One option: what it is, its name, what it takes, its help text and the programs that take it.
struct OptionRow {
    OptionId id = OptionId::help;
    std::string_view name;            // e.g. "--zaq"
    std::string_view valueName = {};  // what --help shows after the name, e.g. "ADDR|none"
    Takes takes = Takes::nothing;
    unsigned programs = 0;  // Program bits
    // What it does, translated where --help is printed: %1 there is every call's name, %2 the
    // escapes a text may hold.
    text::Translatable help = {};
    std::string_view example = {};  // the words of an example, after "e.g."
    bool namesFile = false;         // the value is a file, which no other option may name too
    bool repeatable = false;        // may be given more than once
    bool standsAlone = false;       // takes no other option with it (--help, --version)

    bool takenBy(Program program) const { return (programs & static_cast<unsigned>(program)) != 0; }
};

// Every option of every program, in the order --help lists them.
std::span<const OptionRow> optionTable();

// The row of that name taken by the program; nullptr when the program takes none of that name.
const OptionRow* optionRow(Program program, std::string_view name);

// The option's name as the programs write it, e.g. "--log".
std::string_view optionName(OptionId id);

// The program's name as it calls itself in its messages.
const char* programName(Program program);

// The program whose --help lists the options of this one.
const char* helpProgram(Program program);

}  // namespace options
