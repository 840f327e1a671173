/*
 * Passes straight to runWindow, whose exit status is returned unchanged.
 */
#include "app/window_opening.h"

int openWindow(WindowRun& run) {
    return runWindow(run);
}
