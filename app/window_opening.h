#pragma once

#include "app/window_run.h"

// Runs the window: on Linux from the window's library beside the program's own file (links
// resolved), which alone binds Qt; elsewhere linked in. When that library cannot be loaded, says
// why in one line and gives status 1.
int openWindow(WindowRun& run);
