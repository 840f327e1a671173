#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// An LD_LIBRARY_PATH value as the system's loader reads it: entries separated by ':' or ';', each
// a folder to search. The loader looks an empty entry or one not beginning with '/' up from the
// current folder ("", ".", "lib", "$ORIGIN/lib"), so only the absolute entries are safe to keep.
// An empty value has no entries: the loader ignores it.
struct LibraryPathEntries {
    std::vector<std::string> dropped;  // the empty and relative entries, in their order
    std::optional<std::string> kept;   // the absolute entries joined by ':'; nullopt when none
};

LibraryPathEntries splitLibraryPath(std::string_view value);
