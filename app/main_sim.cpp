// The panel on the simulated bench, or on a recorded trace replayed. The command line configures
// the bench, not the panel.
#include <QGuiApplication>
#include <QIcon>

#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/log_file.h"
#include "app/panel_application.h"
#include "app/program_start.h"
#include "app/write_failure_report.h"
#include "bus/mgpni.h"
#include "gpib/trace_writer.h"
#include "gpib/tracing_driver.h"
#include "sim/bench.h"
#include "sim/bench_options.h"
#include "sim/bench_trace.h"
#include "sim/replay.h"
#include "window/window_title.h"
#include "window/zaq415xdp926.h"

namespace {

constexpr const char* kProgram = "zaq415xdp926-sim";

constexpr const char* kUsage =
    "Usage: zaq415xdp926-sim [OPTION]...\n"
    "Opens the ZAQ-415 / XDP-926 test panel on a simulated GPIB bench, for use without a GPIB "
    "board:\n"
    "board 0 with the ZAQ-415 at address 1 and the XDP-926 at address 2, whose input port reads "
    "back\n"
    "its output byte. The options change the bench, not the panel, but for --log, which keeps "
    "the\n"
    "panel's log. For real instruments start zaq415xdp926 instead.\n"
    "\n";

int refuse(const std::string& message) {
    std::cerr << kProgram << ": " << message << '\n';
    return 2;
}

// The driver the panel runs on: the bench, tracing with --trace, or a replayed recording. Made
// before any window, so that what cannot be opened is refused first.
struct PanelDriver {
    std::unique_ptr<gpib::TraceWriter> trace;
    std::unique_ptr<sim::Bench> bench;
    std::unique_ptr<gpib::TracingDriver> traced;
    std::unique_ptr<sim::Replay> replay;
    std::string error;

    gpib::Driver& driver() const {
        if (replay) return *replay;
        if (traced) return *traced;
        return *bench;
    }
};

PanelDriver makeDriver(const sim::ParsedOptions& parsed) {
    PanelDriver made;
    if (parsed.replayFile) {
        sim::Recording recording = sim::readRecordingFile(*parsed.replayFile);
        if (!recording.error.empty()) {
            made.error = recording.error;
            return made;
        }
        made.replay = std::make_unique<sim::Replay>(
            std::move(recording.calls), parsed.options.realTime,
            [](const std::string& line) { std::cerr << kProgram << ": " << line << '\n'; });
        return made;
    }
    made.trace = sim::openBenchTrace(
        parsed.options, std::string(kProgram) + " (" + PANEL_VERSION_LINE + ")", made.error);
    if (!made.error.empty()) return made;
    made.bench = std::make_unique<sim::Bench>(parsed.options);
    if (made.trace) made.traced = std::make_unique<gpib::TracingDriver>(*made.bench, *made.trace);
    return made;
}

}  // namespace

int main(int argc, char** argv) {
    startProgram(kProgram, argv);
    const sim::ParsedOptions parsed =
        sim::parseBenchOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (parsed.help) {
        std::cout << kUsage << sim::benchUsage();
        return 0;
    }
    if (parsed.version) {
        std::cout << SIM_VERSION_LINE << '\n';
        return 0;
    }
    if (!parsed.error.empty()) return refuse(parsed.error + ' ' + std::string(sim::kOptionsHint));
    WriteFailureReport writeFailures(kProgram);
    std::string error;
    std::unique_ptr<LogFile> logFile;
    if (parsed.logFile && !(logFile = LogFile::open(*parsed.logFile, error))) return refuse(error);
    const PanelDriver made = makeDriver(parsed);
    if (!made.error.empty()) return refuse(made.error);
    if (made.trace) made.trace->setFailureReport(writeFailures.report());
    if (logFile) logFile->setFailureReport(writeFailures.report());

    // Every word on the command line is the bench's.
    PanelApplication app(argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("zaq415xdp926-sim"));
    bus::MGPNI gp(made.driver());
    ZAQ415XDP926 window(gp);
    window.setWindowTitle(kSimulatedWindowTitle);
    window.setWindowIcon(QIcon(QStringLiteral(":/zaq415xdp926-sim.png")));
    if (logFile) logFile->keep(window);
    writeFailures.showIn(*window.logPane());
    window.show();
    return app.exec();
}
