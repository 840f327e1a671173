#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// An LD_LIBRARY_PATH value as the system's loader reads it: entries separated by ':' or ';', each
// a folder to search. The loader looks an empty entry or one not beginning with '/' up from the
// current folder ("", ".", "lib"), and expands the tokens that begin with '$' ($ORIGIN is the
// program's own folder, so even "/$ORIGIN" names it). Only plain absolute entries are kept. An
// empty value has no entries: the loader ignores it.
struct LibraryPathEntries {
    std::vector<std::string> dropped;  // the other entries, in their order
    std::optional<std::string> kept;   // the plain absolute entries joined by ':'; nullopt if none
};

LibraryPathEntries splitLibraryPath(std::string_view value);
