#include "app/library_search_help.h"

text::Translatable librarySearchHelp() {
    return TEXT_NOOP(
        "PanelUsage",
        "Each is looked up by that bare name in the Windows system folder only, where the "
        "driver's installer puts it; never in the current folder, the program's own folder or "
        "PATH. It must be built for the program's architecture (a 64-bit program needs the 64-bit "
        "library).\n");
}
