// The panel on a real GPIB board: the driver library is found and loaded at the first bus call.
#include <QApplication>

#include "app/driver_failure.h"
#include "app/library_path_restart.h"
#include "app/panel_command_line.h"
#include "bus/mgpni.h"
#include "gpib/library_driver.h"
#include "window/zaq415xdp926.h"

int main(int argc, char** argv) {
    restartWithoutRelativeLibraryPaths(argv);
    if (argc > 1) return answerPanelCommandLine(argc, argv);
    // Qt sees no arguments: it would otherwise take its own (-platform, -stylesheet, -reverse ...).
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    gpib::LibraryDriver driver(gpib::defaultLibraryNames());
    bus::MGPNI gp(driver);
    ZAQ415XDP926 window(gp);
    presentDriverFailureAfterPresses(window, driver);
    window.show();
    return app.exec();
}
