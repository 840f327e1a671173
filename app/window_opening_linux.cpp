/*
 * Finds the window's entry point at run time and calls it. Control goes from the program's own
 * file to the library in the same folder, then to the entry looked up in it by name. The first
 * step to fail leaves its reason in one string, printed at the end on standard error.
 */
#include "app/window_opening.h"

#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

#include "app/program_file.h"
#include "gpib/shared_library.h"
#include "text/translated.h"

namespace {

// The window's library, which the programs' packaging puts beside them, and its one entry.
constexpr const char* kWindowLibrary = "zaq415xdp926-window.so";
// Must stay the same as the extern "C" name in app/window_entry.cpp: the lookup is by string, so
// the compiler cannot catch a difference.
constexpr const char* kEntry = "zaq415xdp926_run_window";

using Entry = int (*)(WindowRun*);

}  // namespace

int openWindow(WindowRun& run) {
    std::string reason;
    if (const std::optional<ProgramFile> self = programFile()) {
        const std::filesystem::path path =
            std::filesystem::path(self->path).parent_path() / kWindowLibrary;
        const gpib::SharedLibrary library(path.string());
        // `library` stays in scope until the window has closed and entry has returned its status.
        if (const auto entry = reinterpret_cast<Entry>(library.symbol(kEntry))) return entry(&run);
        reason = library.isLoaded() ? text::translated(TEXT_NOOP("WindowLibrary", "%1 lacks %2"),
                                                       {path.string(), kEntry})
                                    : library.error();
    } else {
        reason = text::translated(
            TEXT_NOOP("WindowLibrary", "the program's own file cannot be found, nor its folder"));
    }
    std::cerr << options::programName(run.program) << ": "
              << text::translated(TEXT_NOOP("WindowLibrary", "the window cannot be opened: %1"),
                                  {reason})
              << '\n';
    return 1;
}
