/*
 * Holds one constant table that says which options exist, which programs take them and what
 * follows each name, and answers lookups into it. A row's set of program bits decides who sees it,
 * so one option name can have several rows with different help and values. Parsing code looks a
 * word up by program and name and then works with the row's id; messages go the other way, from an
 * id or a program back to text. Nothing here changes at run time, so pointers and views into the
 * table stay valid.
 */
#include "options/option_table.h"

#include <algorithm>
#include <array>

#include "options/bench_library_file.h"
#include "text/translatable.h"

namespace options {
namespace {

// Program is a scoped enum, so a set of one program needs the cast; the sets of two get their
// unsigned from operator| in the header.
constexpr unsigned kReal = static_cast<unsigned>(Program::realPanel);
constexpr unsigned kSim = static_cast<unsigned>(Program::simPanel);
// The simulated panel and the bench library take the same bench options: 2 | 4 gives 6, and a row
// with this set matches either program.
constexpr unsigned kBench = Program::simPanel | Program::benchLibrary;
constexpr unsigned kPanels = Program::realPanel | Program::simPanel;
constexpr unsigned kTrace = static_cast<unsigned>(Program::gpibTrace);
// 3 | 8 gives 11, which leaves out the library's bit 4. Rows with this set, --help and --version,
// are therefore not found for Program::benchLibrary, and helpProgram() sends its users to the
// simulated panel instead.
constexpr unsigned kEvery = kPanels | Program::gpibTrace;

// Rows that share a name must have program sets that do not overlap, since optionRow() returns the
// first match: --trace has rows for 6, 1 and 8, and --replay for 2 and 8. Rows that share an id
// must also share the name, because optionName() looks at the id alone. A field left out keeps its
// default from OptionRow, so a row without .takes takes no value and one without .repeatable may
// be given once. Designated initializers must stay in the order in which OptionRow declares its
// fields. In the raw strings a backslash is plain text, so the --reply example shows \r\n
// literally.
constexpr std::array kOptions = {
    OptionRow{
        .id = OptionId::zaq,
        .name = "--zaq",
        .valueName = "ADDR|none",
        .takes = Takes::value,
        .programs = kBench,
        .help = TEXT_NOOP(
            "OptionHelp",
            "put the ZAQ-415 analog module at address ADDR, 0..30 (default 1), or leave it "
            "out with none"),
        .example = "--zaq 5",
    },
    OptionRow{
        .id = OptionId::xdp,
        .name = "--xdp",
        .valueName = "ADDR|none",
        .takes = Takes::value,
        .programs = kBench,
        .help = TEXT_NOOP(
            "OptionHelp",
            "put the XDP-926 digital module at address ADDR, 0..30 (default 2), or leave it "
            "out with none"),
        .example = "--xdp none",
    },
    OptionRow{
        .id = OptionId::reply,
        .name = "--reply",
        .valueName = "ADDR=TEXT",
        .takes = Takes::value,
        .programs = kBench,
        .help = TEXT_NOOP(
            "OptionHelp",
            R"(the device at ADDR answers every query with TEXT exactly, escapes %2 allowed (with no instrument at ADDR, a bare device is put there))"),
        .example = R"(--reply '2=IN255\r\n')",
        .repeatable = true,
    },
    OptionRow{
        .id = OptionId::sad,
        .name = "--sad",
        .valueName = "ADDR=SAD",
        .takes = Takes::value,
        .programs = kBench,
        .help = TEXT_NOOP(
            "OptionHelp",
            "the device at ADDR answers at the secondary address SAD, 96..126 (0x60..0x7E), "
            "and no longer at ADDR alone"),
        .example = "--sad 2=96",
        .repeatable = true,
    },
    OptionRow{
        .id = OptionId::name,
        .name = "--name",
        .valueName = "NAME=ADDR",
        .takes = Takes::value,
        .programs = kBench,
        .help = TEXT_NOOP("OptionHelp",
                          "ibfind(NAME) opens the device at ADDR (gpib0 is always board 0)"),
        .example = "--name voltmeter=1",
        .repeatable = true,
    },
    OptionRow{
        .id = OptionId::fault,
        .name = "--fault",
        .valueName = "CALL[#N]=CODE",
        .takes = Takes::value,
        .programs = kBench,
        .help = TEXT_NOOP(
            "OptionHelp",
            "the Nth call of CALL since the start (every call, without #N) fails with the "
            "iberr CODE: EDVR ECIC ENOL EADR EARG ESAC EABO ENEB EDMA EOIP ECAP EFSO EBUS "
            "ESTB ESRQ ETAB (EABO also sets TIMO); or, with CODE TIMO, the call takes effect "
            "and TIMO is added to its status. CALL is the name of any call of the driver: %1"),
        .example = "--fault ibrd#2=EABO",
        .repeatable = true,
    },
    OptionRow{
        .id = OptionId::srq,
        .name = "--srq",
        .valueName = "ADDR[#N]",
        .takes = Takes::value,
        .programs = kBench,
        .help = TEXT_NOOP(
            "OptionHelp",
            "the device at ADDR requests service after its Nth message since the start (at "
            "once, without #N); one --srq for each address"),
        .example = "--srq 1#2",
        .repeatable = true,
    },
    OptionRow{
        .id = OptionId::control,
        .name = "--control",
        .valueName = "SOCKET",
        .takes = Takes::value,
        .programs = kBench,
        .help = TEXT_NOOP(
            "OptionHelp",
            "while the bench runs, take its changes from the local socket SOCKET (on Windows the "
            "pipe \\\\.\\pipe\\NAME, the user's alone), "
            "one line each, answered ok or with a refusal: input ADDR VALUE (a module's input "
            "lines, 0..255), follow ADDR (the XDP-926's inputs follow its outputs again), srq "
            "ADDR, absent ADDR, present ADDR, fault next CALL=CODE. SOCKET must not exist; its "
            "folder must be the user's and no one else may write it; the socket is made with mode "
            "0600 and removed at the end"),
        .example = "--control bench.control",
        .namesFile = true,
    },
    OptionRow{
        .id = OptionId::realTime,
        .name = "--real-time",
        .programs = kBench,
        .help =
            TEXT_NOOP("OptionHelp",
                      "timeouts wait their real length and transfers take bus time (without it the "
                      "bench answers at once)"),
        .example = "--real-time",
    },
    OptionRow{
        .id = OptionId::trace,
        .name = "--trace",
        .valueName = "[FILE]",
        .takes = Takes::optionalValue,
        .programs = kBench,
        .help = TEXT_NOOP(
            "OptionHelp",
            "one line for every driver call, appended to FILE, or on standard error without "
            "one: its number, start and duration in microseconds, thread, arguments and "
            "bytes, result, ibsta, iberr and ibcntl (a word after --trace that begins with -- "
            "is the next option)"),
        .example = "--trace bench.trace",
        .namesFile = true,
    },
    OptionRow{
        .id = OptionId::trace,
        .name = "--trace",
        .valueName = "FILE",
        .takes = Takes::value,
        .programs = kReal,
        .help =
            TEXT_NOOP("OptionHelp",
                      "append one line per driver call to FILE, flushed as the call returns: its "
                      "number, start and duration in microseconds, thread, arguments and bytes, "
                      "result, ibsta, iberr and ibcntl"),
        .example = "--trace bench.trace",
        .namesFile = true,
    },
    OptionRow{
        .id = OptionId::replay,
        .name = "--replay",
        .valueName = "FILE",
        .takes = Takes::value,
        .programs = kSim,
        .help = TEXT_NOOP(
            "OptionHelp",
            "the bench answers as the trace FILE recorded: each call as recorded gets the "
            "recorded result, status and bytes; a call that departs from it, and every call "
            "past its end, fails (ERR, EDVR) with one line on standard error naming the "
            "trace's line. Takes no other option but --real-time, with which each call takes "
            "its recorded duration, and --log"),
        .example = "--replay bench.trace",
        .namesFile = true,
    },
    OptionRow{
        .id = OptionId::log,
        .name = "--log",
        .valueName = "FILE",
        .takes = Takes::value,
        .programs = kPanels,
        .help = TEXT_NOOP(
            "OptionHelp",
            "append every text the panel logs to FILE, UTF-8, exactly as logged and never "
            "cut, flushed at the end of each press"),
        .example = "--log bench.log",
        .namesFile = true,
    },
    OptionRow{
        .id = OptionId::check,
        .name = "--check",
        .programs = kReal,
        .help = TEXT_NOOP(
            "OptionHelp",
            "open no window: load the driver as a press would, check board 0's device file "
            "where the system has one, bring board 0 online, list the addresses where a "
            "listener answers, and end with status 0 when the board came online, 1 when it "
            "did not"),
        .example = "--check",
    },
    OptionRow{
        .id = OptionId::query,
        .name = "--query",
        .valueName = "ADDR TEXT",
        .takes = Takes::addressAndText,
        .programs = kPanels,
        .help = TEXT_NOOP(
            "OptionHelp",
            R"(open no window: write TEXT to the device at ADDR, 0..30, then read its reply and print the reply's bytes on standard output; escapes %2 allowed)"),
        .example = "--query 2 ':INPUT? BYTE0'",
    },
    OptionRow{
        .id = OptionId::send,
        .name = "--send",
        .valueName = "ADDR TEXT",
        .takes = Takes::addressAndText,
        .programs = kPanels,
        .help = TEXT_NOOP(
            "OptionHelp",
            R"(open no window: write TEXT to the device at ADDR, 0..30, and read nothing; escapes %2 allowed)"),
        .example = "--send 2 ':OUT BYTE0,0,165'",
    },
    OptionRow{
        .id = OptionId::serialPoll,
        .name = "--serial-poll",
        .valueName = "ADDR",
        .takes = Takes::value,
        .programs = kPanels,
        .help =
            TEXT_NOOP("OptionHelp",
                      "open no window: serial-poll the device at ADDR, 0..30, and print its status "
                      "byte in decimal"),
        .example = "--serial-poll 1",
    },
    OptionRow{
        .id = OptionId::clear,
        .name = "--clear",
        .valueName = "ADDR",
        .takes = Takes::value,
        .programs = kPanels,
        .help = TEXT_NOOP("OptionHelp",
                          "open no window: send device clear to the device at ADDR, 0..30"),
        .example = "--clear 1",
    },
    OptionRow{
        .id = OptionId::waitSrq,
        .name = "--wait-srq",
        .valueName = "ADDR",
        .takes = Takes::value,
        .programs = kPanels,
        .help = TEXT_NOOP(
            "OptionHelp",
            "open no window: wait up to the timeout for a service request on board 0, then "
            "serial-poll the device at ADDR, 0..30, and print its status byte in decimal"),
        .example = "--wait-srq 1",
    },
    OptionRow{
        .id = OptionId::trace,
        .name = "--trace",
        .valueName = "FILE",
        .takes = Takes::value,
        .programs = kTrace,
        .help = TEXT_NOOP("OptionHelp", "append the trace to FILE (standard error without it)"),
        .example = "--trace run.trace",
        .namesFile = true,
    },
    OptionRow{
        .id = OptionId::replay,
        .name = "--replay",
        .valueName = "FILE",
        .takes = Takes::value,
        .programs = kTrace,
        .help = TEXT_NOOP("OptionHelp",
                          "answer PROGRAM's calls as the trace FILE recorded, with no driver"),
        .example = "--replay run.trace",
        .namesFile = true,
    },
    OptionRow{
        .id = OptionId::help,
        .name = "--help",
        .programs = kEvery,
        .help = TEXT_NOOP("OptionHelp", "print this text and stop"),
        .example = "--help",
        .standsAlone = true,
    },
    OptionRow{
        .id = OptionId::version,
        .name = "--version",
        .programs = kEvery,
        .help = TEXT_NOOP("OptionHelp", "print the program's name and version and stop"),
        .example = "--version",
        .standsAlone = true,
    },
};

}  // namespace

// The span refers to the table itself and copies nothing. The table has static storage, so a
// caller may keep the span or a pointer to a row for the life of the program.
std::span<const OptionRow> optionTable() {
    return kOptions;
}

// Walks the table from the top and returns a pointer into it, which the caller does not own. For
// the real panel and "--trace", the first row of that name has the set 6, and 6 & 1 is 0, so it is
// passed over; the next has the set 1 and is returned, with its FILE required. For the real panel
// and "--replay", neither 2 & 1 nor 8 & 1 matches, and the result is nullptr.
const OptionRow* optionRow(Program program, std::string_view name) {
    const auto found = std::find_if(kOptions.begin(), kOptions.end(), [&](const OptionRow& row) {
        // Both tests are needed. By name alone, gpib-trace would get the bench's --trace row,
        // whose value is optional, in place of its own. The comparison is exact: the dashes belong
        // to the name, and case matters.
        return row.name == name && row.takenBy(program);
    });
    // &*found turns the iterator into a plain pointer to the row in the table, not to a copy.
    return found == kOptions.end() ? nullptr : &*found;
}

// Needs no program, because rows with the same id carry the same name: each of the three
// OptionId::trace rows says "--trace", so the first one found will do.
std::string_view optionName(OptionId id) {
    const auto found = std::find_if(kOptions.begin(), kOptions.end(),
                                    [id](const OptionRow& row) { return row.id == id; });
    // An id without a row gives an empty view rather than an error. A new OptionId therefore needs
    // a row before messages can name it.
    return found == kOptions.end() ? std::string_view() : found->name;
}

// Expects one program, not a set of bits. The returned text is not the caller's to free.
const char* programName(Program program) {
    switch (program) {
        case Program::realPanel:
            return "zaq415xdp926";
        case Program::simPanel:
            return "zaq415xdp926-sim";
        case Program::benchLibrary:
            // The library's name comes from a function rather than a literal here, unlike the
            // names of the other three.
            return benchLibraryFile();
        case Program::gpibTrace:
            return "gpib-trace";
    }
    // Reached only by a value that is none of the four enumerators, such as a combined set cast to
    // Program. The switch has no default, so a compiler that warns about unhandled enumerators can
    // point out a new program here.
    return "";
}

// The library has no --help of its own. The simulated panel can stand in for it because each row
// with the library's bit 4 uses the set 6, which also holds the panel's bit 2, so the panel lists
// all of the library's options. Any other program is its own help program.
const char* helpProgram(Program program) {
    return programName(program == Program::benchLibrary ? Program::simPanel : program);
}

}  // namespace options
