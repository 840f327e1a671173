// The bench exported with the driver's C entry points, as libgpib-sim.so (gpib-sim.dll on
// Windows). One bench serves the whole process; it is built at the first call from the words in
// GPIB_SIM_OPTIONS. The library never ends or blocks its host: when the words are refused, it says
// so once on standard error and every call then fails as it would with no GPIB board.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gpib/c_arguments.h"
#include "gpib/driver.h"
#include "gpib/trace_writer.h"
#include "gpib/tracing_driver.h"
#include "options/option_reader.h"
#include "sim/async_calls.h"
#include "sim/bench.h"
#include "sim/bench_trace.h"
#include "sim/control_socket.h"
#include "sim/process_status.h"
#include "text/japanese_texts.h"
#include "text/translated.h"

namespace {

namespace sta = gpib::sta;
using options::Program;

// The bench and, with --trace, the trace of the calls made to it; with --control, the socket
// that steers it.
struct Host {
    std::unique_ptr<sim::Bench> bench;
    std::unique_ptr<gpib::TraceWriter> trace;
    std::unique_ptr<gpib::TracingDriver> traced;
    std::unique_ptr<sim::ControlSocket> control;

    // What the entry points call: the bench, through the trace when there is one; nullptr when
    // GPIB_SIM_OPTIONS was refused.
    gpib::Driver* driver() const {
        return traced ? static_cast<gpib::Driver*>(traced.get()) : bench.get();
    }
};

std::string libraryName() {
    return std::string(options::programName(Program::benchLibrary));
}

Host refuse(const std::string& message) {
    const std::string line = libraryName() + ": " +
                             text::translated(TEXT_NOOP("BenchLibrary",
                                                        "%1; GPIB_SIM_OPTIONS is refused: every "
                                                        "GPIB call fails as with no board (ENEB)"),
                                              {message});
    std::fprintf(stderr, "%s\n", line.c_str());
    return {};
}

// The host's control socket, which serves until the process ends and then leaves no file.
sim::ControlSocket* hostControl = nullptr;

void removeControlSocket() {
    hostControl->removeFile();
}

Host hostFromEnvironment() {
    // The library has no Qt: its texts are the table made from the programs' translation.
    text::setTranslator(text::tableTranslation);
    const char* optionText = std::getenv("GPIB_SIM_OPTIONS");
    if (optionText == nullptr)
        return {std::make_unique<sim::Bench>(sim::BenchOptions{}), {}, {}, {}};
    const std::optional<std::vector<std::string>> words = options::splitOptionText(optionText);
    if (!words) return refuse(text::translated(TEXT_NOOP("BenchLibrary", "unclosed quote")));
    const sim::BenchSetup parsed = sim::parseBenchOptions(*words);
    if (!parsed.error.empty())
        return refuse(options::refusalWithHint(Program::benchLibrary, parsed.error));
    Host host;
    std::string error;
    if (parsed.traceFile &&
        !(host.trace = sim::openBenchTrace(*parsed.traceFile,
                                           libraryName() + " (" PANEL_VERSION_LINE ")", error)))
        return refuse(error);
    try {
        host.bench = std::make_unique<sim::Bench>(parsed.options);
    } catch (const std::exception& e) {
        return refuse(e.what());
    }
    if (host.trace) {
        // Said once on standard error, as the programs say theirs; the calls go on.
        host.trace->setFailureReport([](const std::string& line) {
            std::fprintf(stderr, "%s: %s\n", libraryName().c_str(), line.c_str());
        });
        host.traced = std::make_unique<gpib::TracingDriver>(*host.bench, *host.trace);
    }
    if (parsed.controlSocket) {
        if (!(host.control = sim::ControlSocket::open(*parsed.controlSocket, *host.bench, error)))
            return refuse(error);
        hostControl = host.control.get();
        std::atexit(removeControlSocket);
    }
    return host;
}

// The process's driver; nullptr when GPIB_SIM_OPTIONS was refused. Never destroyed: a worker of
// an asynchronous call may still wait on it while the process ends.
gpib::Driver* bench() {
    static const Host* const host = new Host(hostFromEnvironment());
    return host->driver();
}

}  // namespace

namespace {

// With the options refused, every call fails the same way: ERR, ENEB, nothing moved.
constexpr gpib::CallStatus kNoBoard{sta::ERR, gpib::err::ENEB, 0};

void gpibPublish(const gpib::CallStatus& status) {
    sim::publishStatus(status);
}

// One call of a C caller: made of the process's bench, its status kept for the thread and in
// the process-wide variables.
template <gpib::Call call, typename Arguments, typename Make>
int gpibEnter(const Arguments& arguments, Make make) {
    gpib::Driver* driver = bench();
    int result = 0;
    if (driver == nullptr) {
        gpib::threadStatus() = kNoBoard;
        result = gpib::callResult(call, sta::ERR);
    } else {
        const long first = gpib::marshal::asLong(std::get<0>(arguments));
        result = sim::asyncCalls().make(*driver, call, static_cast<int>(first), make);
    }
    gpibPublish(gpib::threadStatus());
    return result;
}

gpib::CallStatus gpibAsyncStatus() {
    return sim::asyncCalls().lastStatus();
}

const char* gpibErrorText(int iberr) {
    return sim::errorText(iberr);
}

char* gpibVersion() {
    static char text[] = PANEL_VERSION_TEXT;
    return text;
}

}  // namespace

#include "gpib/c_exports.h"
