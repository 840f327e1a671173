#pragma once

// What each program does first, before it reads its command line. On Linux it keeps untrusted
// search entries away from the system's loader and Qt (restartWithTrustedLibraryPaths), and takes
// the system's own messages (strerror, dlerror) in the user's language. On
// Windows, where the loader is told where to look in each call, it takes the console it was
// started from: both programs are window programs, which Windows starts without one, so started
// from a Command Prompt with nothing redirected their standard output and error would lead
// nowhere; attached to that console, --help, --version, refusals and the bench's trace are read
// there, as wide text (app/console_output.h). A stream that already leads somewhere (a file or
// a pipe) is kept.
void startProgram(const char* program, char** argv);

// Standard output passes bytes on unchanged: a bus tool's reply reaches a pipe or a file exactly
// as it came (Windows would otherwise write each LF as CR LF).
void keepStandardOutputBinary();
