#include "app/program_start.h"

#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <cstdio>

#include "app/console_output.h"

namespace {

// Before anything else runs, every DLL loaded from now on, by name, comes from the system folder
// only, the delay-loaded imports among them (app/CMakeLists.txt): never the program's folder, the
// current folder or PATH. Run before the C++ runtime's and Qt's own constructors.
[[gnu::constructor(101)]] void loadFromTheSystemFolderOnly() {
    SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32);
}

bool leadsSomewhere(DWORD stream) {
    const HANDLE handle = GetStdHandle(stream);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE;
}

}  // namespace

void startProgram(const char*, char**) {
    const bool outputSet = leadsSomewhere(STD_OUTPUT_HANDLE);
    const bool errorSet = leadsSomewhere(STD_ERROR_HANDLE);
    if (!(outputSet && errorSet) && AttachConsole(ATTACH_PARENT_PROCESS)) {
        // std::cout and std::cerr write through these streams, so they follow.
        if (!outputSet) std::freopen("CONOUT$", "w", stdout);
        if (!errorSet) std::freopen("CONOUT$", "w", stderr);
    }
    writeConsolesAsWideText();
}

void keepStandardOutputBinary() {
    std::fflush(stdout);
    _setmode(_fileno(stdout), _O_BINARY);
}
