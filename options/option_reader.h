#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "options/option_table.h"

namespace options {

// One option as given: its row and its values (none, one, or for Takes::addressAndText two).
struct GivenOption {
    const OptionRow* row = nullptr;
    std::vector<std::string> values;

    OptionId id() const { return row->id; }
    std::string_view name() const { return row->name; }
};

// The words of a command line split into options by the table, in the order given.
struct ReadWords {
    std::vector<GivenOption> given;
    std::string error;  // one line naming the bad word, quoted; empty when every word was taken

    // The first option given of that kind; nullptr when it was not given.
    const GivenOption* find(OptionId id) const;
};

// Splits the program's words (without the program's name) into its options: each is written
// --opt VALUE or --opt=VALUE; a value in a word of its own never begins with "--" (that is the next
// option), but a text after an address is taken as it is. Refused, with the first fault: a word
// that is no option of the program, a missing or unexpected value, an empty file name, an option
// given twice that may be given once, --help or --version with anything else, and two options
// that name one file (the same path, or the same existing file however it is reached; a
// character device such as /dev/null may be named twice).
ReadWords readOptionWords(Program program, const std::vector<std::string>& words);

// A file as an option names it.
struct NamedFile {
    std::string_view option;
    std::string path;
};

// The refusal of the first two of `files` that name one file, as readOptionWords refuses them;
// empty when each is a file of its own. Asked again once the program has opened its files, when
// each exists, it catches the pairs the names alone did not show (a folder link to a file that
// did not exist yet).
std::string refuseOneFileTwice(const std::vector<NamedFile>& files);

// A refusal as the program shows it: the message, then where the options are listed.
std::string refusalWithHint(Program program, std::string_view message);

// Splits an option text (as GPIB_SIM_OPTIONS holds it) into words at blanks; '...' or "..." keep
// blanks inside a word and are removed. nullopt when a quote is not closed.
std::optional<std::vector<std::string>> splitOptionText(std::string_view text);

}  // namespace options
