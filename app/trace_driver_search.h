#pragma once

#include <filesystem>
#include <string>
#include <vector>

// Where gpib-trace's shim, standing in a program as its driver, looks for the real driver: the
// absolute entries of LD_LIBRARY_PATH that the panel's loader keeps (never the current folder, the
// program's own or /proc), then the system's library folders (/etc/ld.so.conf and what it
// includes, then /lib and /usr/lib), each skipped when it is the shim's own folder or others than
// its owner (root or the user) may write to it; in each, the names the loader tries. The files
// that are there and are not the shim itself, in that order, as absolute paths.
std::vector<std::string> traceDriverCandidates(const std::filesystem::path& shimFolder,
                                               const std::filesystem::path& shimFile);

// The folders searched, in that order, for a message that says where no driver was found.
std::vector<std::string> traceDriverFolders(const std::filesystem::path& shimFolder);
