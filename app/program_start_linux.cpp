#include "app/program_start.h"

#include <libintl.h>

#include <clocale>
#include <csignal>

#include "app/library_path_restart.h"
#include "text/user_language.h"

void startProgram(const char* program, char** argv) {
    // The system's reasons (strerror, the loader's dlerror) in the language of the programs' own
    // texts: from the C library's message catalogue, in UTF-8 as everything the programs write.
    // Only the messages' category is taken from the environment; numbers keep the C locale.
    if (text::userLanguageIsJapanese()) {
        std::setlocale(LC_MESSAGES, "");
        bind_textdomain_codeset("libc", "UTF-8");
    }
    // A trace or log read through a pipe whose reader has gone is a failed write, said as any
    // other, not the end of the program.
    std::signal(SIGPIPE, SIG_IGN);
    restartWithTrustedLibraryPaths(program, argv);
}

void keepStandardOutputBinary() {}
