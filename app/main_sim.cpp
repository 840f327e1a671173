// The panel on the simulated bench. The command line configures the bench, not the panel.
#include <QGuiApplication>
#include <QIcon>

#include <iostream>
#include <string>
#include <vector>

#include "app/library_path_restart.h"
#include "app/panel_application.h"
#include "bus/mgpni.h"
#include "sim/bench.h"
#include "sim/bench_options.h"
#include "window/window_title.h"
#include "window/zaq415xdp926.h"

namespace {

constexpr const char* kUsage =
    "Usage: zaq415xdp926-sim [OPTION]...\n"
    "Opens the ZAQ-415 / XDP-926 test panel on a simulated GPIB bench, for use without a GPIB "
    "board:\n"
    "board 0 with the ZAQ-415 at address 1 and the XDP-926 at address 2, whose input port reads "
    "back\n"
    "its output byte. The options change the bench, not the panel. For real instruments start\n"
    "zaq415xdp926 instead; it takes no options but --help and --version.\n"
    "\n";

}  // namespace

int main(int argc, char** argv) {
    restartWithTrustedLibraryPaths("zaq415xdp926-sim", argv);
    const sim::ParsedOptions parsed =
        sim::parseBenchOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (parsed.help) {
        std::cout << kUsage << sim::benchUsage();
        return 0;
    }
    if (parsed.version) {
        std::cout << PANEL_VERSION_LINE << '\n';
        return 0;
    }
    if (!parsed.error.empty()) {
        std::cerr << "zaq415xdp926-sim: " << parsed.error << ' ' << sim::kOptionsHint << '\n';
        return 2;
    }
    // Every word on the command line is the bench's.
    PanelApplication app(argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("zaq415xdp926-sim"));
    sim::Bench bench(parsed.options);
    bus::MGPNI gp(bench);
    ZAQ415XDP926 window(gp);
    window.setWindowTitle(kSimulatedWindowTitle);
    window.setWindowIcon(QIcon(QStringLiteral(":/zaq415xdp926-sim.png")));
    window.show();
    return app.exec();
}
