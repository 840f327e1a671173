/*
 * Holds the Linux wording of the driver advice, left untranslated: the set-up check prints the
 * first two texts, and the panel's failure message uses all three.
 */
#include "app/driver_advice.h"

DriverAdvice driverAdvice() {
    // The texts fill install, searched and simulated by position, so two of them swapped would
    // still compile.
    return {
        TEXT_NOOP("DriverAdvice",
                  "Install the NI-488.2-compatible GPIB driver for your board (linux-gpib, for "
                  "example, provides libgpib.so.0)."),
        TEXT_NOOP("DriverAdvice",
                  "Each name is looked up by the system's library search only: the absolute "
                  "folders in LD_LIBRARY_PATH, then ldconfig's cache and the system's library "
                  "folders; never the current folder or the program's own folder. Run ldconfig "
                  "after installing the driver, or add its folder to LD_LIBRARY_PATH as an "
                  "absolute path and start the program again."),
        TEXT_NOOP("DriverAdvice",
                  "To try the panel without a GPIB board, start zaq415xdp926-sim, the same panel "
                  "on the simulated bench."),
    };
}
