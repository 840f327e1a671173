#include "app/panel_command_line.h"

#include <iostream>
#include <string>
#include <string_view>

#include "gpib/library_driver.h"
#include "text/quote_bytes.h"

namespace {

std::string usage() {
    std::string names;
    for (const std::string& name : gpib::defaultLibraryNames())
        names += (names.empty() ? "" : ", ") + name;
    return R"(Usage: zaq415xdp926 [--help | --version]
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

  --help     print this text and stop
  --version  print the version and stop
)";
}

bool isAnswered(std::string_view word) {
    return word == "--help" || word == "--version";
}

}  // namespace

int answerPanelCommandLine(int argc, char** argv) {
    const std::string_view first = argv[1];
    if (argc == 2 && first == "--help") {
        std::cout << usage();
        return 0;
    }
    if (argc == 2 && first == "--version") {
        std::cout << PANEL_VERSION_LINE << '\n';
        return 0;
    }
    // The first word out of place: any word but --help or --version, or one after them.
    const char* refused = isAnswered(first) ? argv[2] : argv[1];
    std::cerr << "zaq415xdp926: unexpected argument " << text::quoteBytes(refused)
              << "; the panel takes no options but --help and --version, each alone\n";
    return 2;
}
