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

#include "gpib/driver.h"
#include "gpib/trace_writer.h"
#include "gpib/tracing_driver.h"
#include "options/option_reader.h"
#include "sim/bench.h"
#include "sim/bench_trace.h"
#include "text/japanese_texts.h"
#include "text/translated.h"

namespace {

namespace sta = gpib::sta;
using options::Program;

// The bench and, with --trace, the trace of the calls made to it.
struct Host {
    std::unique_ptr<sim::Bench> bench;
    std::unique_ptr<gpib::TraceWriter> trace;
    std::unique_ptr<gpib::TracingDriver> traced;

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

Host hostFromEnvironment() {
    // The library has no Qt: its texts are the table made from the programs' translation.
    text::setTranslator(text::tableTranslation);
    const char* optionText = std::getenv("GPIB_SIM_OPTIONS");
    if (optionText == nullptr) return {std::make_unique<sim::Bench>(sim::BenchOptions{}), {}, {}};
    const std::optional<std::vector<std::string>> words = options::splitOptionText(optionText);
    if (!words) return refuse(text::translated(TEXT_NOOP("BenchLibrary", "unclosed quote")));
    const sim::ParsedOptions parsed = sim::parseBenchOptions(*words, Program::benchLibrary);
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
    if (host.trace) host.traced = std::make_unique<gpib::TracingDriver>(*host.bench, *host.trace);
    return host;
}

// The process's driver; nullptr when GPIB_SIM_OPTIONS was refused.
gpib::Driver* bench() {
    static const Host host = hostFromEnvironment();
    return host.driver();
}

}  // namespace

#ifdef _WIN32
#define GPIB_SIM_EXPORT extern "C" __declspec(dllexport)
#else
#define GPIB_SIM_EXPORT extern "C" [[gnu::visibility("default")]]
#endif

GPIB_SIM_EXPORT int ibdev(int boardIndex, int pad, int sad, int tmo, int eot, int eos) {
    gpib::Driver* b = bench();
    return b != nullptr ? b->ibdev(boardIndex, pad, sad, tmo, eot, eos) : -1;
}
GPIB_SIM_EXPORT int ibeos(int ud, int eos) {
    gpib::Driver* b = bench();
    return b != nullptr ? b->ibeos(ud, eos) : sta::ERR;
}
GPIB_SIM_EXPORT int ibtmo(int ud, int tmo) {
    gpib::Driver* b = bench();
    return b != nullptr ? b->ibtmo(ud, tmo) : sta::ERR;
}
GPIB_SIM_EXPORT int ibconfig(int ud, int option, int value) {
    gpib::Driver* b = bench();
    return b != nullptr ? b->ibconfig(ud, option, value) : sta::ERR;
}
GPIB_SIM_EXPORT int ibsic(int ud) {
    gpib::Driver* b = bench();
    return b != nullptr ? b->ibsic(ud) : sta::ERR;
}
GPIB_SIM_EXPORT int ibonl(int ud, int online) {
    gpib::Driver* b = bench();
    return b != nullptr ? b->ibonl(ud, online) : sta::ERR;
}
GPIB_SIM_EXPORT int ibwrt(int ud, const void* buffer, long count) {
    gpib::Driver* b = bench();
    return b != nullptr ? b->ibwrt(ud, buffer, count) : sta::ERR;
}
GPIB_SIM_EXPORT int ibrd(int ud, void* buffer, long count) {
    gpib::Driver* b = bench();
    return b != nullptr ? b->ibrd(ud, buffer, count) : sta::ERR;
}
GPIB_SIM_EXPORT int ibln(int ud, int pad, int sad, short* listener) {
    gpib::Driver* b = bench();
    return b != nullptr ? *b->ibln(ud, pad, sad, listener) : sta::ERR;
}
GPIB_SIM_EXPORT int ibrsp(int ud, char* statusByte) {
    gpib::Driver* b = bench();
    return b != nullptr ? *b->ibrsp(ud, statusByte) : sta::ERR;
}
GPIB_SIM_EXPORT int ibclr(int ud) {
    gpib::Driver* b = bench();
    return b != nullptr ? *b->ibclr(ud) : sta::ERR;
}
GPIB_SIM_EXPORT int ibwait(int ud, int mask) {
    gpib::Driver* b = bench();
    return b != nullptr ? *b->ibwait(ud, mask) : sta::ERR;
}
// With the options refused, every call has failed the same way: ERR, ENEB, nothing moved.
GPIB_SIM_EXPORT int ThreadIbsta(void) {
    gpib::Driver* b = bench();
    return b != nullptr ? b->ibsta() : sta::ERR;
}
GPIB_SIM_EXPORT int ThreadIberr(void) {
    gpib::Driver* b = bench();
    return b != nullptr ? b->iberr() : gpib::err::ENEB;
}
GPIB_SIM_EXPORT long ThreadIbcntl(void) {
    gpib::Driver* b = bench();
    return b != nullptr ? b->ibcntl() : 0;
}
