/*
 * Builds the option part of the help text from the option table in two passes. The first finds the
 * widest synopsis among the program's options; the second pads each synopsis to that width and
 * wraps the help text beside it, with an example below. A closing paragraph on how values are
 * written ends the text.
 */
#include "options/option_help.h"

#include <algorithm>
#include <vector>

#include "gpib/calls.h"
#include "text/line_wrap.h"
#include "text/quote_bytes.h"
#include "text/translated.h"

namespace options {
namespace {

std::string synopsis(const OptionRow& row) {
    std::string text(row.name);
    if (!row.valueName.empty()) text += ' ' + std::string(row.valueName);
    return text;
}

// Every call of the driver by name, for the help texts that take them.
std::string callNames() {
    std::string names;
    for (const gpib::CallRow& row : gpib::kCalls) {
        if (!names.empty()) names += ' ';
        names += row.name;
    }
    return names;
}

}  // namespace

std::string optionsHelp(Program program, std::size_t width) {
    std::vector<const OptionRow*> listed;
    for (const OptionRow& row : optionTable())
        if (row.takenBy(program)) listed.push_back(&row);
    std::size_t synopsisWidth = 0;
    for (const OptionRow* row : listed)
        synopsisWidth = std::max(synopsisWidth, synopsis(*row).size());
    // Two blanks stand before the synopsis and two after the widest one: if that has 20 bytes,
    // help texts begin after 24. A head is at most indent - 2 long, so the unsigned subtraction
    // below cannot wrap around.
    const std::size_t indent = 2 + synopsisWidth + 2;
    std::string help;
    for (const OptionRow* row : listed) {
        const std::string head = "  " + synopsis(*row);
        help += head + std::string(indent - head.size(), ' ') +
                text::wrapText(text::translated(row->help, {callNames(), text::kTypedEscapes}),
                               indent, width);
        help += std::string(indent + 2, ' ') +
                text::wrapText(text::translated(TEXT_NOOP("OptionHelp", "e.g. %1"), {row->example}),
                               indent + 2, width);
    }
    return help + text::wrapText(
                      text::translated(TEXT_NOOP(
                          "OptionHelp", "Each option may be written --opt VALUE or --opt=VALUE.")),
                      0, width);
}

}  // namespace options
