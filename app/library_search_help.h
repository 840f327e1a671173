#pragma once

#include "text/translatable.h"

// The lines of the real panel's --help that say where this system's driver library is looked
// for, and which search variables the program reads: one file per system.
text::Translatable librarySearchHelp();
