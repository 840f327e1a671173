#include "app/library_path_entries.h"

#include <sys/auxv.h>

#include <system_error>

namespace {

namespace fs = std::filesystem;

// More links than the kernel follows in one name: the loader cannot open it either.
constexpr int kMostLinks = 40;

bool isUnderProc(const fs::path& path) {
    const fs::path normal = path.lexically_normal();
    auto part = normal.begin();
    return part != normal.end() && *part == "/" && ++part != normal.end() && *part == "proc";
}

// Whether resolving the absolute `path` passes through /proc: as written, or through a symbolic
// link on the way (/tmp/x -> /proc/self/cwd). A name that cannot be followed counts as doing so.
bool reachesProc(const fs::path& path, int links = 0) {
    if (isUnderProc(path) || links > kMostLinks) return true;
    fs::path walked = path.root_path();
    for (const fs::path& part : path.relative_path()) {
        walked /= part;
        std::error_code error;
        if (!fs::is_symlink(walked, error)) continue;
        fs::path target = fs::read_symlink(walked, error);
        if (error) return true;
        if (target.is_relative()) target = walked.parent_path() / target;
        if (reachesProc(target, links + 1)) return true;
        walked = fs::weakly_canonical(walked, error);
        if (error) return true;
    }
    return false;
}

fs::path withoutTrailingSlash(fs::path path) {
    if (!path.has_filename() && path != path.root_path()) path = path.parent_path();
    return path;
}

// Whether `entry` is `folder`: the same folder now, or once what does not exist yet is made.
bool names(const fs::path& entry, const fs::path& resolved, const fs::path& folder) {
    std::error_code error;
    return fs::equivalent(entry, folder, error) ||
           withoutTrailingSlash(resolved) == withoutTrailingSlash(folder);
}

bool isKept(std::string_view entry, const UntrustedFolders& untrusted) {
    if (!untrusted.current || !untrusted.program || !untrusted.command) return false;
    if (!entry.starts_with('/') || entry.find('$') != std::string_view::npos) return false;
    const fs::path path(entry);
    if (reachesProc(path)) return false;
    // What does not exist yet is resolved as far as it does, the rest as written.
    std::error_code error;
    const fs::path resolved = fs::weakly_canonical(path, error);
    return !error && !names(path, resolved, *untrusted.current) &&
           !names(path, resolved, *untrusted.program) && !names(path, resolved, *untrusted.command);
}

}  // namespace

LibraryPathEntries splitLibraryPath(std::string_view value, const UntrustedFolders& untrusted) {
    LibraryPathEntries entries;
    if (value.empty()) return entries;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = value.find_first_of(":;", start);
        const std::string_view entry = value.substr(start, end - start);
        if (isKept(entry, untrusted))
            entries.kept =
                entries.kept ? *entries.kept + ':' + std::string(entry) : std::string(entry);
        else
            entries.dropped.emplace_back(entry);
        if (end == std::string_view::npos) return entries;
        start = end + 1;
    }
}

UntrustedFolders untrustedFolders(const std::optional<ProgramFile>& program) {
    UntrustedFolders folders;
    std::error_code error;
    const std::filesystem::path current = std::filesystem::current_path(error);
    if (!error) folders.current = current;
    if (program && program->fromProc)
        folders.program = std::filesystem::path(program->path).parent_path();
    // The command's folder: the name the starting process gave to execve, made absolute from the
    // current folder, which nothing has changed since.
    if (const auto* started = reinterpret_cast<const char*>(getauxval(AT_EXECFN));
        started != nullptr && folders.current) {
        const std::filesystem::path folder =
            (*folders.current / std::filesystem::path(started)).parent_path();
        const std::filesystem::path resolved = std::filesystem::weakly_canonical(folder, error);
        if (!error) folders.command = resolved;
    }
    return folders;
}
