#include "app/panel_command_line.h"

#include <string_view>

#include "gpib/library_driver.h"
#include "text/quote_bytes.h"

namespace {

constexpr std::string_view kTaken =
    "; the panel takes --trace FILE, --log FILE and --check, or --help or --version alone";

std::string refusal(const std::string& word) {
    return "unexpected argument " + text::quoteBytes(word) + std::string(kTaken);
}

// Takes the value of --trace or --log: attached after '=', or the next word. The file is the
// operator's; a word that begins with "--" is the next option, not a file.
bool readFile(const std::string& name, std::optional<std::string_view> attached,
              const std::vector<std::string>& words, std::size_t& next,
              std::optional<std::string>& file, std::string& error) {
    if (file) {
        error = name + " given twice";
        return false;
    }
    if (!attached && next < words.size() && !words[next].starts_with("--"))
        attached = words[next++];
    if (!attached || attached->empty()) {
        error = "missing file for " + name;
        return false;
    }
    file = std::string(*attached);
    return true;
}

}  // namespace

PanelCommandLine readPanelCommandLine(const std::vector<std::string>& words) {
    PanelCommandLine read;
    if (words.size() == 1 && (words[0] == "--help" || words[0] == "--version")) {
        (words[0] == "--help" ? read.help : read.version) = true;
        return read;
    }
    // After --help or --version, the next word is the one out of place.
    if (!words.empty() && (words[0] == "--help" || words[0] == "--version")) {
        read.error = refusal(words[1]);
        return read;
    }
    for (std::size_t next = 0; next < words.size() && read.error.empty();) {
        const std::string& word = words[next++];
        std::string_view name = word;
        std::optional<std::string_view> attached;
        if (const std::size_t equals = word.find('=');
            word.starts_with("--") && equals != std::string::npos) {
            name = name.substr(0, equals);
            attached = std::string_view(word).substr(equals + 1);
        }
        if (name == "--trace" || name == "--log") {
            readFile(std::string(name), attached, words, next,
                     name == "--trace" ? read.traceFile : read.logFile, read.error);
        } else if (word == "--check") {
            if (read.check) read.error = "--check given twice";
            read.check = true;
        } else {
            read.error = refusal(word);
        }
    }
    if (read.error.empty() && read.check && read.logFile)
        read.error = "--log has nothing to keep with --check, which opens no window";
    return read;
}

std::string panelUsage() {
    std::string names;
    for (const std::string& name : gpib::defaultLibraryNames())
        names += (names.empty() ? "" : ", ") + name;
    return R"(Usage: zaq415xdp926 [--trace FILE] [--log FILE] | --check [--trace FILE] | --help | --version
Opens the ZAQ-415 / XDP-926 test panel on GPIB board 0. At the first press it loads an
NI-488.2-compatible driver library, the first that has every call the panel needs of:
  )" + names +
           R"(
Each is looked up by that bare name in the absolute folders of LD_LIBRARY_PATH, then in
ldconfig's cache and the system's library folders; never in the current folder or the program's
own folder. When LD_LIBRARY_PATH, QT_PLUGIN_PATH or QT_QPA_PLATFORM_PLUGIN_PATH holds an entry
that is empty, relative, holds a '$' (the loader reads $ORIGIN as the program's own folder), lies
under /proc or names the current folder or the program's own, or is set twice, the program says
so and starts again without it. The panel takes no other options and reads no settings.
To try it without a GPIB board, start zaq415xdp926-sim: the same panel on a simulated bench.

  --trace FILE  append one line per driver call to FILE, flushed as the call returns: its
                number, start and duration in microseconds, thread, arguments and bytes,
                result, ibsta, iberr and ibcntl
                  e.g. --trace bench.trace
  --log FILE    append every text the panel logs to FILE, UTF-8, exactly as logged and never
                cut, flushed at the end of each press
                  e.g. --log bench.log
  --check       open no window: load the driver as a press would, check /dev/gpib0, bring
                board 0 online, list the addresses where a listener answers, and end with
                status 0 when the board came online, 1 when it did not
                  e.g. --check
  --help        print this text and stop
  --version     print the version and stop
)";
}
