#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/program_file.h"

// The folders that no search entry may name, however it is written; nullopt for one that cannot
// be known (the program's own, without /proc).
struct UntrustedFolders {
    std::optional<std::filesystem::path> current;  // the current folder
    std::optional<std::filesystem::path> program;  // the folder of the running executable
    // The folder of the command it was started by, which may be a link to the executable (the
    // installed commands are): an operator's copy is that folder's too.
    std::optional<std::filesystem::path> command;
};

// A search path as the system's loader reads LD_LIBRARY_PATH, and as Qt reads QT_PLUGIN_PATH and
// QT_QPA_PLATFORM_PLUGIN_PATH: entries separated by ':' or ';', each a folder to search. The loader
// looks an empty entry or one not beginning with '/' up from the current folder ("", ".", "lib"),
// and expands the tokens that begin with '$' ($ORIGIN is the program's own folder, so even
// "/$ORIGIN" names it). An absolute entry can still name the current folder or the program's own
// (through "..", a symbolic link, or /proc/self/cwd, whose meaning follows the process). So an
// entry is kept only when it begins with '/', holds no '$', lies outside /proc both as written and
// once its symbolic links are resolved, and is neither the current folder nor the program's own
// (its executable's, or its command's).
// When either folder cannot be known, no entry can be shown not to name it, and none is kept.
// An empty value has no entries: the loader and Qt ignore it.
struct LibraryPathEntries {
    std::vector<std::string> dropped;  // the other entries, in their order
    std::optional<std::string> kept;   // the kept entries joined by ':'; nullopt if none
};

LibraryPathEntries splitLibraryPath(std::string_view value, const UntrustedFolders& untrusted);

// This process's untrusted folders, with `program` its executable's file. The program's folder is
// known only from /proc: the name it was started by may lead elsewhere.
UntrustedFolders untrustedFolders(const std::optional<ProgramFile>& program);
