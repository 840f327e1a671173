#pragma once

#include <optional>
#include <string>

// The running executable's file, with every link resolved (Linux).
struct ProgramFile {
    std::string path;
    // Whether the path is the system's own record of the executable (/proc/self/exe). Without
    // /proc it is the name the program was started by (the kernel's AT_EXECFN) resolved now: the
    // file that name leads to, which need not be the one running should it have been replaced.
    bool fromProc = false;
};

// nullopt when neither /proc nor the name it was started by leads to a file.
std::optional<ProgramFile> programFile();
