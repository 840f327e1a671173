// The panel on the simulated bench, or on a recorded trace replayed. The command line configures
// the bench, not the panel.
#include <QGuiApplication>

#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/bus_tool.h"
#include "app/help_width.h"
#include "app/log_file.h"
#include "app/panel_application.h"
#include "app/panel_icon.h"
#include "app/program_about.h"
#include "app/program_start.h"
#include "app/program_texts.h"
#include "app/replay_departures.h"
#include "app/run_files.h"
#include "app/standard_streams.h"
#include "app/write_failure_report.h"
#include "bus/mgpni.h"
#include "gpib/trace_writer.h"
#include "gpib/tracing_driver.h"
#include "options/option_help.h"
#include "options/option_reader.h"
#include "sim/bench.h"
#include "sim/bench_options.h"
#include "sim/bench_trace.h"
#include "sim/control_socket.h"
#include "sim/replay.h"
#include "text/line_wrap.h"
#include "text/translated.h"
#include "window/bench_steering.h"
#include "window/window_title.h"
#include "window/zaq415xdp926.h"

namespace {

constexpr options::Program kThisProgram = options::Program::simPanel;
const char* const kProgram = options::programName(kThisProgram);

// Each line is a paragraph, wrapped to the width; a line's leading blanks indent it whole.
std::string usage(std::size_t width) {
    return text::wrapParagraphs(
               text::translated(TEXT_NOOP(
                   "PanelUsage",
                   "Usage: zaq415xdp926-sim [OPTION]...\n"
                   "Opens the ZAQ-415 / XDP-926 test panel on a simulated GPIB bench, for use "
                   "without a GPIB board: board 0 with the ZAQ-415 at address 1 and the XDP-926 at "
                   "address 2, whose input port reads back its output byte. The options change the "
                   "bench, not the panel, but for --log, which keeps the panel's log. For real "
                   "instruments start zaq415xdp926 instead.\n"
                   "\n")),
               width) +
           options::optionsHelp(kThisProgram, width) +
           // How the options combine, and the bench's library (named as on this system), which
           // reads them from its environment.
           text::wrapParagraphs(
               text::translated(
                   TEXT_NOOP("PanelUsage",
                             "Options combine:\n"
                             "  zaq415xdp926-sim --xdp 5 --trace\n"
                             "%1, the same bench behind the driver's C calls, reads the same "
                             "words but --help, --version, --replay, --log and the tools from the "
                             "environment variable GPIB_SIM_OPTIONS:\n"
                             "  GPIB_SIM_OPTIONS='--xdp none --trace'\n"),
                   {options::programName(options::Program::benchLibrary)}),
               width);
}

int refuse(const std::string& message) {
    std::cerr << kProgram << ": " << message << '\n';
    return 2;
}

// The driver the panel runs on: the bench, traced with --trace, or a replayed recording. Made
// before any window, so that what cannot be opened is refused first.
struct PanelDriver {
    std::unique_ptr<gpib::TraceWriter> trace;
    std::unique_ptr<sim::Bench> bench;
    std::unique_ptr<gpib::TracingDriver> traced;
    std::unique_ptr<sim::Replay> replay;
    std::unique_ptr<sim::ControlSocket> control;  // closed before the bench it steers
    std::string error;

    gpib::Driver& driver() const {
        if (replay) return *replay;
        if (traced) return *traced;
        return *bench;
    }
};

PanelDriver makeDriver(const sim::ParsedOptions& parsed, ReplayDepartures& departures) {
    PanelDriver made;
    if (parsed.replayFile) {
        sim::Recording recording = sim::readRecordingFile(*parsed.replayFile);
        if (!recording.error.empty()) {
            made.error = recording.error;
            return made;
        }
        made.replay =
            std::make_unique<sim::Replay>(std::move(recording.calls), parsed.options.realTime,
                                          [&departures](const std::string& line) {
                                              std::cerr << kProgram << ": " << line << '\n';
                                              departures.add(line);
                                          });
        return made;
    }
    if (parsed.traceFile &&
        !(made.trace = sim::openBenchTrace(*parsed.traceFile,
                                           std::string(kProgram) + " (" + PANEL_VERSION_LINE + ")",
                                           made.error)))
        return made;
    made.bench = std::make_unique<sim::Bench>(parsed.options);
    if (made.trace) made.traced = std::make_unique<gpib::TracingDriver>(*made.bench, *made.trace);
    if (parsed.controlSocket)
        made.control = sim::ControlSocket::open(*parsed.controlSocket, *made.bench, made.error);
    return made;
}

// The program once started: its command-line form, or its window.
int run(int argc, char** argv, StandardStreams& streams) {
    const sim::ParsedOptions parsed =
        sim::parseBenchOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (parsed.help) {
        std::cout << usage(helpWidth());
        return 0;
    }
    if (parsed.version) {
        std::cout << SIM_VERSION_LINE << '\n';
        return 0;
    }
    if (!parsed.error.empty()) return refuse(options::refusalWithHint(kThisProgram, parsed.error));
    WriteFailureReport writeFailures(kProgram);
    std::string error;
    std::unique_ptr<LogFile> logFile;
    if (parsed.logFile && !(logFile = LogFile::open(*parsed.logFile, error))) return refuse(error);
    ReplayDepartures departures;
    const PanelDriver made = makeDriver(parsed, departures);
    if (!made.error.empty()) return refuse(made.error);
    std::vector<options::NamedFile> opened;
    if (parsed.traceFile && !parsed.traceFile->empty())
        opened.push_back({"--trace", *parsed.traceFile});
    if (parsed.logFile) opened.push_back({"--log", *parsed.logFile});
    const RunFiles written = runFiles(opened);
    if (parsed.replayFile) opened.push_back({"--replay", *parsed.replayFile});
    if (const std::string refused = refuseSharedFiles(opened); !refused.empty())
        return refuse(options::refusalWithHint(kThisProgram, refused));
    if (made.trace) made.trace->setFailureReport(writeFailures.report());
    if (logFile) logFile->setFailureReport(writeFailures.report());

    if (parsed.tool) {
        keepStandardOutputBinary();
        streams.keepOutputBytes();
        bus::MGPNI gp(made.driver());
        const int status = runBusTool(gp, *parsed.tool, std::cout, std::cerr);
        // A tool whose trace is incomplete has not shown what it was asked to.
        return made.trace && made.trace->failed() ? 1 : status;
    }

    // Every word on the command line is the bench's.
    PanelApplication app(kProgram, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("zaq415xdp926-sim"));
    bus::MGPNI gp(made.driver());
    ZAQ415XDP926 window(gp);
    window.setWindowTitle(kSimulatedWindowTitle);
    window.setProgramAbout(benchProgramAbout(SIM_VERSION_LINE, parsed.replayFile));
    window.setWindowIcon(panelIcon(PanelIcon::simulated));
    window.setRunFiles(written);
    // A recording replayed has no bench to steer.
    if (made.bench) addBenchSteering(window, *made.bench);
    if (logFile) logFile->keep(window);
    writeFailures.showIn(*window.logPane());
    if (made.replay) departures.presentAfterPresses(window);
    window.show();
    return app.exec();
}

}  // namespace

int main(int argc, char** argv) {
    text::setTranslator(programTextUtf8);
    startProgram(kProgram, argv);
    StandardStreams streams(kProgram);
    return streams.finish(run(argc, argv, streams));
}
