#pragma once

// Keeps the search for the driver library and for Qt's plugins out of the current folder, the
// program's own folder and /proc. The system's loader reads LD_LIBRARY_PATH once, when the process
// starts, and an environment may hold a variable more than once (getenv sees the first copy, the
// loader the last), so dropping an entry later would not reach the loader. So when
// LD_LIBRARY_PATH, QT_PLUGIN_PATH or QT_QPA_PLATFORM_PLUGIN_PATH holds an entry that
// splitLibraryPath drops, or is set more than once, this says so in one line on standard error for
// each such variable, under the name `program`, and starts the same executable again with the same
// arguments and each of these variables set once, to the entries kept from all its copies (unset
// when none is left). Returns only when there is nothing to change; when the new start fails, it
// says so and ends the process with status 1.
void restartWithTrustedLibraryPaths(const char* program, char** argv);
