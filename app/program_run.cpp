/*
 * Takes a program from its command line to its exit status, with a ProgramBus supplying what
 * differs between programs. runProgram prepares the process and its streams, then a Run reads the
 * words, has the bus open its driver, opens the log and goes on to the check, a tool or the
 * window. A refusal on the way ends the run with status 2. The order matters: the driver may be
 * asked for only after the bus has opened, and the Run must be gone before the streams are
 * finished.
 */
#include "app/program_run.h"

#include <iostream>
#include <memory>
#include <vector>

#include "app/bus_tool.h"
#include "app/help_width.h"
#include "app/log_file.h"
#include "app/program_start.h"
#include "app/run_files.h"
#include "app/standard_streams.h"
#include "app/window_opening.h"
#include "bus/mgpni.h"
#include "options/option_reader.h"
#include "text/japanese_texts.h"
#include "text/translated.h"

namespace {

using options::OptionId;

class Run {
public:
    Run(const ProgramIdentity& identity, std::unique_ptr<ProgramBus> bus, char** argv,
        StandardStreams& streams)
        : identity_(identity),
          name_(options::programName(identity.program)),
          argv_(argv),
          streams_(streams),
          writeFailures_(name_),
          bus_(std::move(bus)) {}

    int run(const std::vector<std::string>& words) {
        const ProgramCommandLine line = readProgramCommandLine(identity_.program, words);
        // Help and version are set only once the option reader has taken every word, so a line
        // with an unknown word falls through to its refusal below.
        if (line.help) {
            std::cout << bus_->usage(helpWidth());
            return 0;
        }
        if (line.version) {
            std::cout << identity_.versionLine << '\n';
            return 0;
        }
        if (!line.error.empty()) return refuseWithHint(line.error);
        if (const std::string refused = bus_->readWords(line); !refused.empty())
            return refuseWithHint(refused);
        // Refused without the hint, unlike the words above: here the words were accepted and
        // something they name could not be opened.
        if (const std::string refused = bus_->open(line, writeFailures_); !refused.empty())
            return refuse(refused);
        std::string error;
        if (line.logFile && !(logFile_ = openLogFile(*line.logFile, error))) return refuse(error);

        std::vector<options::NamedFile> written;
        // An empty trace name stands for standard error, so there is no file to compare or to
        // list.
        if (line.traceFile && !line.traceFile->empty())
            written.push_back({options::optionName(OptionId::trace), *line.traceFile});
        if (line.logFile) written.push_back({options::optionName(OptionId::log), *line.logFile});
        // The recording is only read, so it joins the comparison but not the list the window gets.
        // With --replay a --log b, named holds both and written only b.
        std::vector<options::NamedFile> named = written;
        if (line.replayFile)
            named.push_back({options::optionName(OptionId::replay), *line.replayFile});
        if (const std::string refused = refuseSharedFiles(named); !refused.empty())
            return refuseWithHint(refused);
        if (logFile_) logFile_->setFailureReport(writeFailures_.report());

        if (line.check) {
            const int status = bus_->check(std::cout);
            // A failed trace overrides whatever the check returned: 0 becomes 1, and so does 2.
            return bus_->traceFailed() ? 1 : status;
        }
        if (line.tool) return runTool(*line.tool);
        return runWindowOf(line, written);
    }

private:
    int refuse(const std::string& message) const {
        std::cerr << name_ << ": " << message << '\n';
        return 2;
    }

    int refuseWithHint(const std::string& message) const {
        return refuse(options::refusalWithHint(identity_.program, message));
    }

    int runTool(const options::ToolRequest& tool) {
        // Both calls come before the tool, which writes its result to standard output.
        keepStandardOutputBinary();
        streams_.keepOutputBytes();
        bus::MGPNI gp(bus_->driver());
        const int status = runBusTool(gp, tool, std::cout, std::cerr);
        // Comes before the trace is asked about, so the bus has its say on standard error whatever
        // the exit status will be.
        bus_->afterTool(std::cerr);
        return bus_->traceFailed() ? 1 : status;
    }

    int runWindowOf(const ProgramCommandLine& line,
                    const std::vector<options::NamedFile>& written) {
        // Filled with borrowed pointers into this Run and its bus, which both outlive openWindow's
        // call.
        WindowRun run;
        run.program = identity_.program;
        run.versionLine = identity_.versionLine;
        run.argv = argv_;
        run.driver = &bus_->driver();
        run.replayFile = line.replayFile;
        // Null without --log; the window then keeps no log.
        run.logFile = logFile_.get();
        run.writeFailures = &writeFailures_;
        run.runFiles = runFiles(written);
        // Comes last, so the bus adds its own part to a description that is otherwise complete.
        bus_->describe(run);
        return openWindow(run);
    }

    const ProgramIdentity& identity_;
    // Must stay above writeFailures_, which is constructed from it: members are initialised in the
    // order they are declared.
    const char* const name_;
    char** const argv_;
    StandardStreams& streams_;
    // Made before the files it is given to and gone after them: they may say a failure as they
    // close.
    WriteFailureReport writeFailures_;
    const std::unique_ptr<ProgramBus> bus_;
    // Declared after the bus, so the log closes first, then the bus with its driver and trace.
    std::unique_ptr<gpib::AppendFile> logFile_;
};

}  // namespace

int runProgram(const ProgramIdentity& identity, std::unique_ptr<ProgramBus> bus, int argc,
               char** argv) {
    // Without Qt: the texts of the command-line forms are the table made from the translation.
    text::setTranslator(text::tableTranslation);
    const char* const name = options::programName(identity.program);
    startProgram(name, argv);
    StandardStreams streams(name);
    int status = 0;
    {
        // Its files closed, and any failure said, before the streams are finished.
        Run run(identity, std::move(bus), argv, streams);
        // The words without the program's name: an argc of 3 gives two words.
        status = run.run(std::vector<std::string>(argv + 1, argv + argc));
    }
    // The run's status passes through finish, whose result is the exit status.
    return streams.finish(status);
}
