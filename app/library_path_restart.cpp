#include "app/library_path_restart.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/library_path_entries.h"
#include "text/quote_bytes.h"

void restartWithoutRelativeLibraryPaths(char** argv) {
    const char* value = std::getenv("LD_LIBRARY_PATH");
    if (value == nullptr) return;
    const LibraryPathEntries entries = splitLibraryPath(value);
    if (entries.dropped.empty()) return;

    std::string shown;
    for (const std::string& entry : entries.dropped)
        shown += (shown.empty() ? "" : ", ") + text::quoteBytes(entry);
    std::fprintf(stderr,
                 "zaq415xdp926: LD_LIBRARY_PATH entries %s are not plain absolute folders (the "
                 "system's loader would read them as the current folder or the program's own); "
                 "starting again without them\n",
                 shown.c_str());
    if (entries.kept)
        setenv("LD_LIBRARY_PATH", entries.kept->c_str(), 1);
    else
        unsetenv("LD_LIBRARY_PATH");
    execv("/proc/self/exe", argv);
    std::fprintf(stderr, "zaq415xdp926: could not start again from /proc/self/exe: %s\n",
                 std::strerror(errno));
    std::exit(1);
}
