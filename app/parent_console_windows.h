#pragma once

// Both programs are window programs, which Windows starts without a console: started from a
// Command Prompt with nothing redirected, their standard output and error lead nowhere. This
// attaches them to the console of the program that started them, if it has one, so that --help,
// --version, refusals and the bench's trace are read there. A stream that already leads somewhere
// (a file or a pipe) is kept.
void useParentConsole();
