/*
 * Builds the ordered list of folders that may hold the real driver and looks in each for the
 * library names. Folders are gathered from LD_LIBRARY_PATH, the loader's configuration and the two
 * fixed folders, and only then filtered and freed of duplicates. Both public functions go through
 * searchedFolders, so the folders named in a message are chosen by the same rules as those
 * searched.
 */
#include "app/trace_driver_search.h"

#include <glob.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <system_error>

#include "app/library_path_entries.h"
#include "app/program_file.h"
#include "gpib/library_driver.h"

namespace {

namespace fs = std::filesystem;

// Deep enough for any system's configuration; a loop of includes goes no further.
constexpr int kDeepestInclude = 8;

// A folder only its owner may write to, owned by root or the user.
bool isTrusted(const fs::path& folder) {
    // stat follows links, so the owner and mode are those of the folder a link leads to.
    struct stat status {};
    if (::stat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) return false;
    if ((status.st_mode & (S_IWGRP | S_IWOTH)) != 0) return false;
    return status.st_uid == 0 || status.st_uid == ::getuid();
}

// The folders a ld.so.conf names, with those of the files it includes.
void readLoaderConfiguration(const fs::path& file, int depth, std::vector<fs::path>& folders) {
    // The first file has depth 0, so files are read down to depth 8. One that cannot be opened
    // yields no lines and adds nothing.
    if (depth > kDeepestInclude) return;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        line = line.substr(0, line.find('#'));
        const std::size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos) continue;
        // Blanks and a CR at the end go too: in "  /opt/lib " start is 2 and the last character
        // kept is at 9, so 8 characters remain.
        line = line.substr(start, line.find_last_not_of(" \t\r") + 1 - start);
        // A blank must follow the word, so a line such as "included" is no include.
        if (line.rfind("include", 0) == 0 && line.size() > 7 &&
            (line[7] == ' ' || line[7] == '\t')) {
            // The line is trimmed, so a blank at 7 means that something follows and the pattern is
            // not empty.
            std::string pattern = line.substr(line.find_first_not_of(" \t", 7));
            if (pattern.front() != '/') pattern = (file.parent_path() / pattern).string();
            glob_t found{};
            if (::glob(pattern.c_str(), 0, nullptr, &found) == 0)
                for (std::size_t i = 0; i < found.gl_pathc; ++i)
                    readLoaderConfiguration(found.gl_pathv[i], depth + 1, folders);
            ::globfree(&found);
        } else if (line.front() == '/') {
            folders.emplace_back(line);
        }
    }
}

std::vector<fs::path> searchedFolders(const fs::path& shimFolder) {
    std::vector<fs::path> folders;
    const UntrustedFolders untrusted = untrustedFolders(programFile());
    std::error_code error;
    if (const char* value = std::getenv("LD_LIBRARY_PATH")) {
        const LibraryPathEntries entries = splitLibraryPath(value, untrusted);
        if (entries.kept) {
            std::string_view kept = *entries.kept;
            for (std::size_t start = 0;;) {
                const std::size_t end = kept.find(':', start);
                // For the last entry end is npos, and substr cuts the length to what is left.
                folders.emplace_back(kept.substr(start, end - start));
                if (end == std::string_view::npos) break;
                start = end + 1;
            }
        }
    }
    readLoaderConfiguration("/etc/ld.so.conf", 0, folders);
    folders.emplace_back("/lib");
    folders.emplace_back("/usr/lib");
    std::vector<fs::path> searched;
    for (const fs::path& folder : folders) {
        // For a missing folder equivalent() gives false through `error` instead of throwing, and
        // isTrusted then refuses it.
        if (fs::equivalent(folder, shimFolder, error) || !isTrusted(folder)) continue;
        bool seen = false;
        // Compared as folders, not as text: where /lib is a link to /usr/lib, only the one that
        // comes first stays.
        for (const fs::path& earlier : searched)
            seen = seen || fs::equivalent(earlier, folder, error);
        if (!seen) searched.push_back(folder);
    }
    return searched;
}

}  // namespace

std::vector<std::string> traceDriverCandidates(const fs::path& shimFolder,
                                               const fs::path& shimFile) {
    std::vector<std::string> candidates;
    std::error_code error;
    for (const fs::path& folder : searchedFolders(shimFolder))
        for (const std::string& name : gpib::defaultLibraryNames()) {
            // Folder order comes before name order: every name is tried in one folder before the
            // next. The shim is recognised as a file, so a link to it under a driver's name is
            // left out as well.
            const fs::path file = folder / name;
            if (fs::exists(file, error) && !fs::equivalent(file, shimFile, error))
                candidates.push_back(file.string());
        }
    return candidates;
}

std::vector<std::string> traceDriverFolders(const fs::path& shimFolder) {
    std::vector<std::string> folders;
    for (const fs::path& folder : searchedFolders(shimFolder)) folders.push_back(folder.string());
    return folders;
}
