#include "app/library_path_restart.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "app/library_path_entries.h"
#include "app/program_file.h"
#include "text/quote_bytes.h"

// POSIX has programs declare this variable themselves.
extern char** environ;

namespace {

constexpr std::array<std::string_view, 3> kSearchVariables = {"LD_LIBRARY_PATH", "QT_PLUGIN_PATH",
                                                              "QT_QPA_PLATFORM_PLUGIN_PATH"};

// Why every entry is dropped, when a folder cannot be known; empty when both are.
std::string unknownFolder(const UntrustedFolders& untrusted) {
    if (!untrusted.program) return "the program's own folder cannot be known without /proc";
    if (!untrusted.current) return "the current folder cannot be known";
    if (!untrusted.command) return "the folder of the program's command cannot be known";
    return {};
}

// The value of a NAME=VALUE entry of the environment when NAME is `name`.
bool valueOf(std::string_view entry, std::string_view name, std::string_view& value) {
    // The byte after the name must be '=', so LD_LIBRARY_PATH_OLD=/a does not count as
    // LD_LIBRARY_PATH. The size test comes first to keep that index inside the entry.
    if (!entry.starts_with(name) || entry.size() == name.size() || entry[name.size()] != '=')
        return false;
    // The value is a view into the entry and lasts only as long as the environment's own string.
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

// An environment may hold the same name more than once, so all copies are read and merged in their
// order. Copies "/a" and "/b:lib", with /a and /b acceptable, give kept "/a:/b", dropped "lib" and
// a count of 2.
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

std::string quotedEntries(const SearchVariable& variable) {
    std::string shown;
    for (const std::string& entry : variable.entries.dropped)
        shown += (shown.empty() ? "" : ", ") + text::quoteBytes(entry);
    return shown;
}

void sayWhatChanges(const char* program, std::string_view name, const SearchVariable& variable) {
    const std::string shownName(name);
    // The caller comes here only for a change, so with nothing dropped the variable must have been
    // set more than once.
    if (variable.entries.dropped.empty()) {
        std::fprintf(stderr, "%s: %s is set %d times; starting again with it set once\n", program,
                     shownName.c_str(), variable.copies);
        return;
    }
    std::fprintf(
        stderr,
        "%s: %s entries %s are empty, relative, hold a '$', or name the current folder, the "
        "program's own or one under /proc; starting again without them\n",
        program, shownName.c_str(), quotedEntries(variable).c_str());
}

// Every variable's entries dropped at once, in one line, as none could be shown safe.
void sayAllDropped(const char* program, const std::string& why,
                   const std::vector<std::pair<std::string_view, SearchVariable>>& variables) {
    // Variables are parted by semicolons, and the entries of one variable by commas.
    std::string shown;
    for (const auto& [name, variable] : variables)
        shown += (shown.empty() ? "" : "; ") + std::string(name) + ' ' + quotedEntries(variable);
    std::fprintf(stderr,
                 "%s: %s, so no search entry is trusted: dropping %s; starting again "
                 "without them\n",
                 program, why.c_str(), shown.c_str());
}

// The file to start again: the running executable through /proc, or without /proc the name it
// was started by, resolved.
std::optional<std::string> restartFile(const std::optional<ProgramFile>& program) {
    if (!program) return std::nullopt;
    // The link under /proc leads to the running file itself, even if its name has since been given
    // to another file.
    return program->fromProc ? std::string("/proc/self/exe") : program->path;
}

}  // namespace

void restartWithTrustedLibraryPaths(const char* program, char** argv) {
    // Without any of the variables there is nothing to check, nor any folder to learn.
    bool anySet = false;
    for (char** entry = environ; *entry != nullptr && !anySet; ++entry)
        anySet = isSearchVariable(*entry);
    if (!anySet) return;
    const std::optional<ProgramFile> executable = programFile();
    const UntrustedFolders untrusted = untrustedFolders(executable);
    const std::string why = unknownFolder(untrusted);
    std::vector<std::string> environment;
    for (char** entry = environ; *entry != nullptr; ++entry)
        if (!isSearchVariable(*entry)) environment.emplace_back(*entry);
    bool changed = false;
    std::vector<std::pair<std::string_view, SearchVariable>> allDropped;
    for (std::string_view name : kSearchVariables) {
        const SearchVariable variable = readVariable(name, untrusted);
        if (variable.entries.kept)
            environment.push_back(std::string(name) + '=' + *variable.entries.kept);
        if (variable.copies <= 1 && variable.entries.dropped.empty()) continue;
        if (why.empty() || variable.entries.dropped.empty())
            sayWhatChanges(program, name, variable);
        else
            allDropped.emplace_back(name, variable);
        changed = true;
    }
    if (!allDropped.empty()) sayAllDropped(program, why, allDropped);
    if (!changed) return;

    std::vector<char*> pointers;
    for (std::string& entry : environment) pointers.push_back(entry.data());
    pointers.push_back(nullptr);
    const std::optional<std::string> file = restartFile(executable);
    if (!file) {
        std::fprintf(stderr,
                     "%s: could not start again: neither /proc nor the name it was started by "
                     "leads to its own file\n",
                     program);
        std::exit(1);
    }
    execve(file->c_str(), argv, pointers.data());
    std::fprintf(stderr, "%s: could not start again from %s: %s\n", program,
                 text::quoteBytes(*file).c_str(), std::strerror(errno));
    std::exit(1);
}
