#include "app/library_search_help.h"

text::Translatable librarySearchHelp() {
    return TEXT_NOOP(
        "PanelUsage",
        "Each is looked up by that bare name in the absolute folders of LD_LIBRARY_PATH, then in "
        "ldconfig's cache and the system's library folders; never in the current folder or the "
        "program's own folder. When LD_LIBRARY_PATH, QT_PLUGIN_PATH or QT_QPA_PLATFORM_PLUGIN_PATH "
        "holds an entry that is empty, relative, holds a '$' (the loader reads $ORIGIN as the "
        "program's own folder), lies under /proc or names the current folder or the program's "
        "own, or is set twice, the program says so and starts again without it. --check also "
        "looks at /dev/gpib0, board 0's device file.\n");
}
