#pragma once

#include <cstddef>
#include <memory>
#include <ostream>
#include <string>

#include "app/program_command_line.h"
#include "app/window_run.h"
#include "app/write_failure_report.h"
#include "gpib/driver.h"

// What one program brings to the pipeline both run (runProgram): its --help, its own words, its
// driver with its trace, and what its window shows of them.
class ProgramBus {
public:
    virtual ~ProgramBus() = default;

    // The --help text, wrapped to `width` columns.
    virtual std::string usage(std::size_t width) const = 0;
    // Reads the program's own words of the command line; the refusal, empty when they are fine.
    virtual std::string readWords(const ProgramCommandLine& line) = 0;
    // Opens the driver and its trace, whose failed writes go to `failures`; the refusal, empty
    // when all could be opened. Done before the window, so that what cannot be opened is refused
    // first.
    virtual std::string open(const ProgramCommandLine& line, WriteFailureReport& failures) = 0;
    // What the panel and the tools call.
    virtual gpib::Driver& driver() = 0;
    // Whether the trace could not be written whole: a check or a tool has then not shown what it
    // was asked to.
    virtual bool traceFailed() const = 0;
    // --check, where the program takes it: its exit status.
    virtual int check(std::ostream& out) = 0;
    // Said on standard error after a tool.
    virtual void afterTool(std::ostream& error) = 0;
    // What the window shows of the bus.
    virtual void describe(WindowRun& run) = 0;
};

// A program: which it is, and its --version line.
struct ProgramIdentity {
    options::Program program;
    const char* versionLine;
};

// The whole program: its start, its command line read by the option table, --help and --version,
// the files its options name opened and checked, then --check, a tool, or the window. The exit
// status.
int runProgram(const ProgramIdentity& identity, std::unique_ptr<ProgramBus> bus, int argc,
               char** argv);
