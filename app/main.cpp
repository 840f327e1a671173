// The panel on a real GPIB board: the driver library is found and loaded at the first bus call.
#include "app/driver_failure.h"
#include "app/library_path_restart.h"
#include "app/panel_application.h"
#include "app/panel_command_line.h"
#include "bus/mgpni.h"
#include "gpib/library_driver.h"
#include "window/zaq415xdp926.h"

int main(int argc, char** argv) {
    restartWithTrustedLibraryPaths("zaq415xdp926", argv);
    if (argc > 1) return answerPanelCommandLine(argc, argv);
    PanelApplication app(argv);
    gpib::LibraryDriver driver(gpib::defaultLibraryNames());
    bus::MGPNI gp(driver);
    ZAQ415XDP926 window(gp);
    presentDriverFailureAfterPresses(window, driver);
    window.show();
    return app.exec();
}
