#include "app/program_start.h"

#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <cstdio>

namespace {

bool leadsSomewhere(DWORD stream) {
    const HANDLE handle = GetStdHandle(stream);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE;
}

}  // namespace

void startProgram(const char*, char**) {
    const bool outputSet = leadsSomewhere(STD_OUTPUT_HANDLE);
    const bool errorSet = leadsSomewhere(STD_ERROR_HANDLE);
    if (outputSet && errorSet) return;
    if (!AttachConsole(ATTACH_PARENT_PROCESS)) return;
    // std::cout and std::cerr write through these streams, so they follow.
    if (!outputSet) std::freopen("CONOUT$", "w", stdout);
    if (!errorSet) std::freopen("CONOUT$", "w", stderr);
}

void keepStandardOutputBinary() {
    std::fflush(stdout);
    _setmode(_fileno(stdout), _O_BINARY);
}
