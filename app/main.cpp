// The panel on a real GPIB board: the driver library is found and loaded at the first bus call.
#include <memory>
#include <string>

#include "app/driver_check.h"
#include "app/library_search_help.h"
#include "app/program_run.h"
#include "gpib/library_driver.h"
#include "gpib/trace_writer.h"
#include "gpib/tracing_driver.h"
#include "options/option_help.h"
#include "text/line_wrap.h"
#include "text/translated.h"

namespace {

constexpr options::Program kThisProgram = options::Program::realPanel;

// The driver library, found at the first call, traced with --trace.
class LibraryBus final : public ProgramBus {
public:
    std::string usage(std::size_t width) const override {
        std::string names;
        for (const std::string& name : gpib::defaultLibraryNames())
            names += (names.empty() ? "" : ", ") + name;
        // Each line is a paragraph, wrapped to the width; a line's leading blanks indent it whole.
        return text::wrapParagraphs(
                   text::translated(
                       TEXT_NOOP("PanelUsage",
                                 "Usage: zaq415xdp926 [--trace FILE] [--log FILE]\n"
                                 "   or: zaq415xdp926 --check [--trace FILE]\n"
                                 "   or: zaq415xdp926 TOOL [--trace FILE]\n"
                                 "   or: zaq415xdp926 --help | --version\n"
                                 "   (TOOL: --query, --send, --serial-poll, --clear or "
                                 "--wait-srq, below)\n"
                                 "Opens the ZAQ-415 / XDP-926 test panel on GPIB board 0. At the "
                                 "first press it loads an NI-488.2-compatible driver library, the "
                                 "first that has every call the panel needs of:\n"
                                 "  %1\n"),
                       {names}) +
                       text::translated(librarySearchHelp()) +
                       text::translated(TEXT_NOOP(
                           "PanelUsage",
                           "The panel takes no other options and reads no settings.\n"
                           "To try it without a GPIB board, start zaq415xdp926-sim: the same panel "
                           "on a simulated bench.\n\n")),
                   width) +
               options::optionsHelp(kThisProgram, width);
    }

    std::string readWords(const ProgramCommandLine&) override { return {}; }

    std::string open(const ProgramCommandLine& line, WriteFailureReport& failures) override {
        if (!line.traceFile) return {};
        std::string error;
        trace_ = gpib::TraceWriter::toFile(
            *line.traceFile, PANEL_VERSION_LINE,
            [this] { return gpib::traceDriverName(library_.loadReport()); }, error);
        if (!trace_) return error;
        trace_->setFailureReport(failures.report());
        traced_ = std::make_unique<gpib::TracingDriver>(library_, *trace_);
        return {};
    }

    gpib::Driver& driver() override {
        return traced_ ? static_cast<gpib::Driver&>(*traced_) : library_;
    }

    bool traceFailed() const override { return trace_ && trace_->failed(); }

    int check(std::ostream& out) override { return runDriverCheck(library_, driver(), out); }

    void afterTool(std::ostream& error) override {
        if (!library_.loadReport().loaded())
            error << text::translated(TEXT_NOOP("BusTool",
                                                "No GPIB driver library could be loaded: %1 "
                                                "--check tells which were tried and why."),
                                      {options::programName(kThisProgram)})
                  << '\n';
    }

    void describe(WindowRun& run) override { run.library = &library_; }

private:
    gpib::LibraryDriver library_{gpib::defaultLibraryNames()};
    std::unique_ptr<gpib::TraceWriter> trace_;
    std::unique_ptr<gpib::TracingDriver> traced_;
};

}  // namespace

int main(int argc, char** argv) {
    return runProgram({kThisProgram, PANEL_VERSION_LINE}, std::make_unique<LibraryBus>(), argc,
                      argv);
}
