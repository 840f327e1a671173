// The panel on the simulated bench, or on a recorded trace replayed. The command line configures
// the bench, not the panel.
#include <iostream>
#include <memory>
#include <string>

#include "app/program_run.h"
#include "app/replay_departures.h"
#include "gpib/trace_writer.h"
#include "gpib/tracing_driver.h"
#include "options/option_help.h"
#include "sim/bench.h"
#include "sim/bench_options.h"
#include "sim/bench_trace.h"
#include "sim/control_socket.h"
#include "sim/replay.h"
#include "text/line_wrap.h"
#include "text/translated.h"

namespace {

// Used for the name in messages and for the option help, and handed to runProgram, so the program
// reads its words by the same entry it describes.
constexpr options::Program kThisProgram = options::Program::simPanel;

// The bench, traced with --trace and steered through --control, or a replayed recording.
class BenchBus final : public ProgramBus {
public:
    // Only the first and last parts go through wrapParagraphs; optionsHelp is given the width
    // itself. The %1 of the last part is filled with the bench library's name.
    std::string usage(std::size_t width) const override {
        // Each line is a paragraph, wrapped to the width; a line's leading blanks indent it whole.
        return text::wrapParagraphs(
                   text::translated(TEXT_NOOP(
                       "PanelUsage",
                       "Usage: zaq415xdp926-sim [OPTION]...\n"
                       "Opens the ZAQ-415 / XDP-926 test panel on a simulated GPIB bench, for use "
                       "without a GPIB board: board 0 with the ZAQ-415 at address 1 and the "
                       "XDP-926 at address 2, whose input port reads back its output byte. The "
                       "options change the bench, not the panel, but for --log, which keeps the "
                       "panel's log. For real instruments start zaq415xdp926 instead.\n"
                       "\n")),
                   width) +
               options::optionsHelp(kThisProgram, width) +
               // How the options combine, and the bench's library (named as on this system),
               // which reads them from its environment.
               text::wrapParagraphs(
                   text::translated(
                       TEXT_NOOP("PanelUsage",
                                 "Options combine:\n"
                                 "  zaq415xdp926-sim --xdp 5 --trace\n"
                                 "%1, the same bench behind the driver's C calls, reads the same "
                                 "words but --help, --version, --replay, --log and the tools from "
                                 "the environment variable GPIB_SIM_OPTIONS:\n"
                                 "  GPIB_SIM_OPTIONS='--xdp none --trace'\n"),
                       {options::programName(options::Program::benchLibrary)}),
                   width);
    }

    std::string readWords(const ProgramCommandLine& line) override {
        // Kept for open(), which runs next and takes the bench's options, the trace file and the
        // control socket from it. A refusal here ends the run before open() is reached.
        setup_ = sim::readBenchSetup(line.words);
        return setup_.error;
    }

    std::string open(const ProgramCommandLine& line, WriteFailureReport& failures) override {
        // A replay returns before any of the steps below, so trace_, bench_, traced_ and control_
        // all stay null and replay_ alone serves as the driver.
        if (line.replayFile) {
            sim::Recording recording = sim::readRecordingFile(*line.replayFile);
            if (!recording.error.empty()) return recording.error;
            // The callback holds this object's address, so the bus must stay in place while the
            // replay can call it. Of the bench's options only the pace reaches the replay.
            replay_ = std::make_unique<sim::Replay>(
                std::move(recording.calls), setup_.options.realTime,
                [this](const std::string& departure) {
                    std::cerr << options::programName(kThisProgram) << ": " << departure << '\n';
                    // Kept as well as printed: describe() hands the list to the window, while a
                    // tool run has only the line on standard error.
                    departures_.add(departure);
                });
            return {};
        }
        std::string error;
        // Without --trace the test stops at its first half and trace_ stays null. A null result
        // for a file that was asked for means error holds the reason.
        if (setup_.traceFile &&
            !(trace_ = sim::openBenchTrace(
                  *setup_.traceFile,
                  std::string(options::programName(kThisProgram)) + " (" + PANEL_VERSION_LINE + ")",
                  error)))
            return error;
        // Made before the tracing driver and the control socket, which are both built on it.
        bench_ = std::make_unique<sim::Bench>(setup_.options);
        if (trace_) {
            // The report comes from Run's WriteFailureReport, which outlives this bus, so the
            // trace can still report a failure while it closes.
            trace_->setFailureReport(failures.report());
            traced_ = std::make_unique<gpib::TracingDriver>(*bench_, *trace_);
        }
        // The socket is given the bench itself, not the tracing driver around it.
        if (setup_.controlSocket &&
            !(control_ = sim::ControlSocket::open(*setup_.controlSocket, *bench_, error)))
            return error;
        return {};
    }

    // Returns the outermost layer there is: the replay, else the tracing driver, else the bare
    // bench. Call it only after open() has returned an empty string; before that bench_ is null
    // too.
    gpib::Driver& driver() override {
        if (replay_) return *replay_;
        if (traced_) return *traced_;
        return *bench_;
    }

    // False when there is no trace, and so for every replay: a tool's own status then stands.
    bool traceFailed() const override { return trace_ && trace_->failed(); }

    // The simulated panel takes no --check.
    int check(std::ostream&) override { return 2; }

    void afterTool(std::ostream&) override {}

    void describe(WindowRun& run) override {
        // A recording replayed has no bench to steer.
        run.bench = bench_.get();
        // Steering and departures exclude each other: with a replay bench_ is null, and without
        // one no departures are handed over.
        if (replay_) run.departures = &departures_;
    }

private:
    sim::BenchSetup setup_;
    // Declared before replay_, whose callback adds to it, so it is destroyed after it.
    ReplayDepartures departures_;
    // Members are destroyed in reverse order, so the trace and the bench must both stay above
    // traced_, which is built on them.
    std::unique_ptr<gpib::TraceWriter> trace_;
    std::unique_ptr<sim::Bench> bench_;
    std::unique_ptr<gpib::TracingDriver> traced_;
    std::unique_ptr<sim::Replay> replay_;
    std::unique_ptr<sim::ControlSocket> control_;  // closed before the bench it steers
};

}  // namespace

int main(int argc, char** argv) {
    // The identity is a temporary that lives until runProgram returns, which is long enough for
    // Run to keep a reference to it.
    return runProgram({kThisProgram, SIM_VERSION_LINE}, std::make_unique<BenchBus>(), argc, argv);
}
