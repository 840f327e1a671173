#include "app/library_path_restart.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "app/library_path_entries.h"
#include "text/quote_bytes.h"

extern char** environ;

namespace {

constexpr std::array<std::string_view, 3> kSearchVariables = {"LD_LIBRARY_PATH", "QT_PLUGIN_PATH",
                                                              "QT_QPA_PLATFORM_PLUGIN_PATH"};

UntrustedFolders untrustedFolders() {
    std::error_code error;
    UntrustedFolders folders{std::filesystem::current_path(error), {}};
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) folders.program = program.parent_path();
    return folders;
}

// The value of a NAME=VALUE entry of the environment when NAME is `name`.
bool valueOf(std::string_view entry, std::string_view name, std::string_view& value) {
    if (!entry.starts_with(name) || entry.size() == name.size() || entry[name.size()] != '=')
        return false;
    value = entry.substr(name.size() + 1);
    return true;
}

bool isSearchVariable(std::string_view entry) {
    std::string_view value;
    for (std::string_view name : kSearchVariables)
        if (valueOf(entry, name, value)) return true;
    return false;
}

// One search variable over all its copies in the environment.
struct SearchVariable {
    int copies = 0;
    LibraryPathEntries entries;
};

SearchVariable readVariable(std::string_view name, const UntrustedFolders& untrusted) {
    SearchVariable variable;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        std::string_view value;
        if (!valueOf(*entry, name, value)) continue;
        ++variable.copies;
        LibraryPathEntries copy = splitLibraryPath(value, untrusted);
        variable.entries.dropped.insert(variable.entries.dropped.end(), copy.dropped.begin(),
                                        copy.dropped.end());
        if (copy.kept)
            variable.entries.kept =
                variable.entries.kept ? *variable.entries.kept + ':' + *copy.kept : *copy.kept;
    }
    return variable;
}

void sayWhatChanges(const char* program, std::string_view name, const SearchVariable& variable) {
    const std::string shownName(name);
    if (variable.entries.dropped.empty()) {
        std::fprintf(stderr, "%s: %s is set %d times; starting again with it set once\n", program,
                     shownName.c_str(), variable.copies);
        return;
    }
    std::string shown;
    for (const std::string& entry : variable.entries.dropped)
        shown += (shown.empty() ? "" : ", ") + text::quoteBytes(entry);
    std::fprintf(
        stderr,
        "%s: %s entries %s are empty, relative, hold a '$', or name the current folder, the "
        "program's own or one under /proc; starting again without them\n",
        program, shownName.c_str(), shown.c_str());
}

}  // namespace

void restartWithTrustedLibraryPaths(const char* program, char** argv) {
    const UntrustedFolders untrusted = untrustedFolders();
    std::vector<std::string> environment;
    for (char** entry = environ; *entry != nullptr; ++entry)
        if (!isSearchVariable(*entry)) environment.emplace_back(*entry);
    bool changed = false;
    for (std::string_view name : kSearchVariables) {
        const SearchVariable variable = readVariable(name, untrusted);
        if (variable.entries.kept)
            environment.push_back(std::string(name) + '=' + *variable.entries.kept);
        if (variable.copies <= 1 && variable.entries.dropped.empty()) continue;
        sayWhatChanges(program, name, variable);
        changed = true;
    }
    if (!changed) return;

    std::vector<char*> pointers;
    for (std::string& entry : environment) pointers.push_back(entry.data());
    pointers.push_back(nullptr);
    execve("/proc/self/exe", argv, pointers.data());
    std::fprintf(stderr, "%s: could not start again from /proc/self/exe: %s\n", program,
                 std::strerror(errno));
    std::exit(1);
}
