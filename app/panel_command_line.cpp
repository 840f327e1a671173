/*
 * Turns the real panel's words into a PanelCommandLine and builds the panel's --help text. The
 * shared option reader splits and checks the words first; its result is then copied field by
 * field, and the first refusal met is left in error. A caller has to look at error before it
 * relies on the other fields, since an early refusal leaves them at their defaults.
 */
#include "app/panel_command_line.h"

#include "app/library_search_help.h"
#include "gpib/library_driver.h"
#include "options/option_help.h"
#include "options/option_reader.h"
#include "text/line_wrap.h"
#include "text/translated.h"

PanelCommandLine readPanelCommandLine(const std::vector<std::string>& words) {
    PanelCommandLine read;
    const options::ReadWords given = options::readOptionWords(options::Program::realPanel, words);
    read.error = given.error;
    // Nothing is copied after a refused word, so help stays false even when --help was among the
    // words.
    if (!read.error.empty()) return read;
    read.help = given.find("--help") != nullptr;
    read.version = given.find("--version") != nullptr;
    read.check = given.find("--check") != nullptr;
    // An option not given is found as null and leaves its field without a value. front() needs at
    // least one value, which is left to the option reader to ensure.
    if (const options::GivenOption* trace = given.find("--trace"))
        read.traceFile = trace->values.front();
    if (const options::GivenOption* log = given.find("--log")) read.logFile = log->values.front();
    read.error = options::readToolRequest(given, read.tool);
    // Looked at only when the tool request was fine, so that an earlier refusal is not
    // overwritten. --check with --trace passes; --check with --log is refused.
    if (read.error.empty() && read.check && read.logFile)
        read.error = text::translated(
            TEXT_NOOP("OptionRefusal", "%1 has nothing to keep with %2, which opens no window"),
            {"--log", "--check"});
    return read;
}

std::string panelUsage(std::size_t width) {
    // Joined with a comma and a blank, the first name without them: a and b become "a, b". The
    // result fills %1 below.
    std::string names;
    for (const std::string& name : gpib::defaultLibraryNames())
        names += (names.empty() ? "" : ", ") + name;
    // Each line is a paragraph, wrapped to the width; a line's leading blanks indent it whole.
    return text::wrapParagraphs(
               text::translated(
                   TEXT_NOOP("PanelUsage",
                             "Usage: zaq415xdp926 [--trace FILE] [--log FILE]\n"
                             "   or: zaq415xdp926 --check [--trace FILE]\n"
                             "   or: zaq415xdp926 TOOL [--trace FILE]\n"
                             "   or: zaq415xdp926 --help | --version\n"
                             "   (TOOL: --query, --send, --serial-poll, --clear or --wait-srq, "
                             "below)\n"
                             "Opens the ZAQ-415 / XDP-926 test panel on GPIB board 0. At the first "
                             "press it loads an NI-488.2-compatible driver library, the first "
                             "that has every call the panel needs of:\n"
                             "  %1\n"),
                   {names}) +
                   text::translated(librarySearchHelp()) +
                   text::translated(TEXT_NOOP(
                       "PanelUsage",
                       "The panel takes no other options and reads no settings.\n"
                       "To try it without a GPIB board, start zaq415xdp926-sim: the same panel on "
                       "a simulated bench.\n\n")),
               width) +
           options::optionsHelp(options::Program::realPanel, width);
}
