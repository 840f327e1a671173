// The panel on a real GPIB board: the driver library is found and loaded at the first bus call.
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/bus_tool.h"
#include "app/driver_check.h"
#include "app/driver_failure.h"
#include "app/help_width.h"
#include "app/log_file.h"
#include "app/panel_application.h"
#include "app/panel_command_line.h"
#include "app/panel_icon.h"
#include "app/program_about.h"
#include "app/program_start.h"
#include "app/program_texts.h"
#include "app/run_files.h"
#include "app/standard_streams.h"
#include "app/write_failure_report.h"
#include "bus/mgpni.h"
#include "gpib/library_driver.h"
#include "gpib/trace_writer.h"
#include "gpib/tracing_driver.h"
#include "options/option_reader.h"
#include "text/quote_bytes.h"
#include "text/translated.h"
#include "window/zaq415xdp926.h"

namespace {

constexpr options::Program kThisProgram = options::Program::realPanel;
const char* const kProgram = options::programName(kThisProgram);

int refuse(const std::string& message) {
    std::cerr << kProgram << ": " << message << '\n';
    return 2;
}

// The program once started: its command-line form, or its window.
int run(int argc, char** argv, StandardStreams& streams) {
    const PanelCommandLine words =
        readPanelCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (words.help) {
        std::cout << panelUsage(helpWidth());
        return 0;
    }
    if (words.version) {
        std::cout << PANEL_VERSION_LINE << '\n';
        return 0;
    }
    if (!words.error.empty()) return refuse(options::refusalWithHint(kThisProgram, words.error));

    gpib::LibraryDriver library(gpib::defaultLibraryNames());
    WriteFailureReport writeFailures(kProgram);
    std::string error;
    std::unique_ptr<gpib::TraceWriter> trace;
    if (words.traceFile &&
        !(trace = gpib::TraceWriter::toFile(
              *words.traceFile, PANEL_VERSION_LINE,
              [&library] { return gpib::traceDriverName(library.loadReport()); }, error)))
        return refuse(error);
    std::unique_ptr<LogFile> logFile;
    if (words.logFile && !(logFile = LogFile::open(*words.logFile, error))) return refuse(error);
    std::vector<options::NamedFile> written;
    if (words.traceFile) written.push_back({"--trace", *words.traceFile});
    if (words.logFile) written.push_back({"--log", *words.logFile});
    if (const std::string refused = refuseSharedFiles(written); !refused.empty())
        return refuse(options::refusalWithHint(kThisProgram, refused));
    if (trace) trace->setFailureReport(writeFailures.report());
    if (logFile) logFile->setFailureReport(writeFailures.report());
    std::unique_ptr<gpib::TracingDriver> traced;
    if (trace) traced = std::make_unique<gpib::TracingDriver>(library, *trace);
    gpib::Driver& driver = traced ? static_cast<gpib::Driver&>(*traced) : library;

    // A check or a tool whose trace is incomplete has not shown what it was asked to: the failure
    // is said on standard error as it happens, and the status says it too.
    const auto traceFailed = [&trace] { return trace && trace->failed(); };
    if (words.check) {
        const int status = runDriverCheck(library, driver, std::cout);
        return traceFailed() ? 1 : status;
    }
    if (words.tool) {
        keepStandardOutputBinary();
        streams.keepOutputBytes();
        bus::MGPNI gp(driver);
        const int status = runBusTool(gp, *words.tool, std::cout, std::cerr);
        if (!library.loadReport().loaded())
            std::cerr << text::translated(TEXT_NOOP("BusTool",
                                                    "No GPIB driver library could be loaded: %1 "
                                                    "--check tells which were tried and why."),
                                          {kProgram})
                      << '\n';
        return traceFailed() ? 1 : status;
    }

    PanelApplication app(kProgram, argv);
    bus::MGPNI gp(driver);
    ZAQ415XDP926 window(gp);
    window.setProgramAbout(libraryProgramAbout(PANEL_VERSION_LINE, library));
    window.setRunFiles(runFiles(written));
    window.setWindowIcon(panelIcon(PanelIcon::real));
    // The press's log is in the file before a missing driver's message covers the window.
    if (logFile) logFile->keep(window);
    writeFailures.showIn(*window.logPane());
    presentDriverFailureAfterPresses(window, gp, library);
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
