// The window of either program, over the driver the command line has opened.
#include <QGuiApplication>

#include <memory>

#include "app/departures_box.h"
#include "app/driver_failure.h"
#include "app/log_keeping.h"
#include "app/panel_application.h"
#include "app/panel_icon.h"
#include "app/program_about.h"
#include "app/program_texts.h"
#include "app/window_run.h"
#include "app/write_failures_in_pane.h"
#include "bus/mgpni.h"
#include "text/translated.h"
#include "window/bench_steering.h"
#include "window/window_title.h"
#include "window/zaq415xdp926.h"

int runWindow(WindowRun& run) {
    // The window's texts through Qt's translation, as its menus and boxes have them.
    text::setTranslator(programTextUtf8);
    const bool simulated = run.program == options::Program::simPanel;
    PanelApplication app(options::programName(run.program), run.argv);
    if (simulated) QGuiApplication::setDesktopFileName(QStringLiteral("zaq415xdp926-sim"));
    bus::MGPNI gp(*run.driver);
    ZAQ415XDP926 window(gp);
    if (simulated) {
        window.setWindowTitle(kSimulatedWindowTitle);
        window.setProgramAbout(benchProgramAbout(run.versionLine, run.replayFile));
        window.setWindowIcon(panelIcon(PanelIcon::simulated));
    } else {
        window.setProgramAbout(libraryProgramAbout(run.versionLine, *run.library));
        window.setWindowIcon(panelIcon(PanelIcon::real));
    }
    window.setRunFiles(run.runFiles);
    if (run.bench) addBenchSteering(window, *run.bench);
    // The press's log is in the file before a box covers the window.
    std::unique_ptr<LogKeeping> logKeeping;
    if (run.logFile) logKeeping = std::make_unique<LogKeeping>(*run.logFile, window);
    showWriteFailuresIn(*run.writeFailures, *window.logPane());
    if (run.library) presentDriverFailureAfterPresses(window, gp, *run.library);
    if (run.departures) presentDeparturesAfterPresses(*run.departures, window);
    window.show();
    return app.exec();
}
