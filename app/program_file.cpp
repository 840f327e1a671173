#include "app/program_file.h"

#include <sys/auxv.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <system_error>

std::optional<ProgramFile> programFile() {
    std::error_code error;
    // The kernel's own name of the file, links resolved.
    const std::filesystem::path fromProc = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) return ProgramFile{fromProc.string(), true};
    // The name as the starting process gave it to execve, relative to the current folder, which
    // nothing has changed since.
    const auto* started = reinterpret_cast<const char*>(getauxval(AT_EXECFN));
    if (started == nullptr) return std::nullopt;
    const std::unique_ptr<char, decltype(&std::free)> resolved(realpath(started, nullptr),
                                                               &std::free);
    if (!resolved) return std::nullopt;
    return ProgramFile{resolved.get(), false};
}
