#include "app/program_start.h"

#include "app/library_path_restart.h"

void startProgram(const char* program, char** argv) {
    restartWithTrustedLibraryPaths(program, argv);
}

void keepStandardOutputBinary() {}
