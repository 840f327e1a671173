#pragma once

// Keeps the search for the driver library out of the current folder and the program's own. The
// system's loader reads LD_LIBRARY_PATH once, when the process starts, and searches the current
// folder for an empty or relative entry and the program's folder for $ORIGIN; dropping such
// entries later would not reach it. So when the variable holds any, this says so in one line on
// standard error and starts the same executable again with the same arguments and the variable
// without them (unset when nothing is left). Returns only when there is
// nothing to drop; when the new start fails, it says so and ends the process with status 1.
void restartWithoutRelativeLibraryPaths(char** argv);
