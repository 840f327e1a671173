/*
 * Holds the Windows wording of the driver advice; the callers translate it, the set-up check with
 * translated and the failure message with programText.
 */
#include "app/driver_advice.h"

DriverAdvice driverAdvice() {
    // Filled by position, as on Linux. The set-up check joins the first two with a space, so each
    // must read as complete sentences.
    return {
        TEXT_NOOP("DriverAdvice",
                  "Install the NI-488.2-compatible GPIB driver for your board (NI-488.2, for "
                  "example, provides ni4882.dll), built for this program's architecture: a 64-bit "
                  "program needs the 64-bit library."),
        TEXT_NOOP("DriverAdvice",
                  "Each name is looked up in the Windows system folder only, where the driver's "
                  "installer puts it; never in the current folder or the program's own folder."),
        // The Start menu's entry as the installer names it (packaging/windows/installer.nsi),
        // in the same language.
        TEXT_NOOP("DriverAdvice",
                  "To try the panel without a GPIB board, start \"ZAQ-415 XDP-926 Test Panel "
                  "(Simulated Bench)\" from the Start menu: the same panel on the simulated "
                  "bench."),
    };
}
