#include "app/program_start.h"

#include <csignal>

#include "app/library_path_restart.h"

void startProgram(const char* program, char** argv) {
    // A trace or log read through a pipe whose reader has gone is a failed write, said as any
    // other, not the end of the program.
    std::signal(SIGPIPE, SIG_IGN);
    restartWithTrustedLibraryPaths(program, argv);
}

void keepStandardOutputBinary() {}
