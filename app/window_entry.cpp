// The one entry of the window's library (Linux), which app/window_opening_linux.cpp looks up.
#include "app/window_run.h"

extern "C" __attribute__((visibility("default"))) int zaq415xdp926_run_window(WindowRun* run) {
    return runWindow(*run);
}
