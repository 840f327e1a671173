// The bench exported with the driver's C entry points, as libgpib-sim.so (gpib-sim.dll on
// Windows). One bench serves the whole process; it is built at the first call from the words in
// GPIB_SIM_OPTIONS. The library never ends or blocks its host: when the words are refused, it says
// so once on standard error and every call then fails as it would with no GPIB board.
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#endif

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

#ifdef _WIN32
#define GPIB_SIM_EXPORT extern "C" __declspec(dllexport)
#else
#define GPIB_SIM_EXPORT extern "C" [[gnu::visibility("default")]]
#endif

namespace {

// With the options refused, every call fails the same way: ERR, ENEB, nothing moved.
constexpr gpib::CallStatus kNoBoard{sta::ERR, gpib::err::ENEB, 0};

// One call of a C caller: made of the process's driver, its status kept for the thread and in
// the process-wide variables.
template <gpib::Call call, typename Make>
int enter(long ud, Make make) {
    gpib::Driver* driver = bench();
    int result = 0;
    if (driver == nullptr) {
        gpib::threadStatus() = kNoBoard;
        result = gpib::callRow(call).result == gpib::Result::descriptor ? -1 : sta::ERR;
    } else {
        result = sim::asyncCalls().make(*driver, call, static_cast<int>(ud), make);
    }
    sim::publishStatus(gpib::threadStatus());
    return result;
}

template <typename T>
int valueOf(const T& result) {
    if constexpr (std::is_same_v<T, int>)
        return result;
    else
        return *result;  // the bench has every call
}

}  // namespace

#define GPIB_EXPORT_RETURN_status return
#define GPIB_EXPORT_RETURN_descriptor return
#define GPIB_EXPORT_RETURN_none (void)
#define GPIB_EXPORT(name, result, scope, parameters)                                               \
    GPIB_SIM_EXPORT GPIB_RESULT_TYPE(result)                                                       \
        name(GPIB_EACH_PARAMETER(GPIB_DECLARE_PARAMETER, parameters)) {                            \
        GPIB_EXPORT_RETURN_##result enter<gpib::Call::name>(                                       \
            gpib::marshal::asLong(GPIB_FIRST_PARAMETER(GPIB_PARAMETER_NAME, parameters)),          \
            [=](gpib::Driver& driver) {                                                            \
                return valueOf(driver.name(GPIB_EACH_PARAMETER(GPIB_PARAMETER_NAME, parameters))); \
            });                                                                                    \
    }
GPIB_CALL_LIST(GPIB_EXPORT)
#undef GPIB_EXPORT

// The status of the calling thread's last call, and of the last asynchronous call to complete.
GPIB_SIM_EXPORT int ThreadIbsta(void) {
    return gpib::threadStatus().ibsta;
}
GPIB_SIM_EXPORT int ThreadIberr(void) {
    return gpib::threadStatus().iberr;
}
GPIB_SIM_EXPORT int ThreadIbcnt(void) {
    return static_cast<int>(gpib::threadStatus().ibcntl);
}
GPIB_SIM_EXPORT long ThreadIbcntl(void) {
    return gpib::threadStatus().ibcntl;
}
GPIB_SIM_EXPORT int AsyncIbsta(void) {
    return sim::asyncCalls().lastStatus().ibsta;
}
GPIB_SIM_EXPORT int AsyncIberr(void) {
    return sim::asyncCalls().lastStatus().iberr;
}
GPIB_SIM_EXPORT int AsyncIbcnt(void) {
    return static_cast<int>(sim::asyncCalls().lastStatus().ibcntl);
}
GPIB_SIM_EXPORT long AsyncIbcntl(void) {
    return sim::asyncCalls().lastStatus().ibcntl;
}

GPIB_SIM_EXPORT const char* gpib_error_string(int iberr) {
    return sim::errorText(iberr);
}

GPIB_SIM_EXPORT void ibvers(char** version) {
    static char text[] = PANEL_VERSION_TEXT;
    if (version != nullptr) *version = text;
}

#ifdef _WIN32
// The names a program built for NI's ni4882.dll imports besides: the status as functions, and the
// calls that take a name or path in an ANSI and a wide form.
GPIB_SIM_EXPORT int Ibsta(void) {
    return gpib::threadStatus().ibsta;
}
GPIB_SIM_EXPORT int Iberr(void) {
    return gpib::threadStatus().iberr;
}
GPIB_SIM_EXPORT int Ibcnt(void) {
    return static_cast<int>(gpib::threadStatus().ibcntl);
}
GPIB_SIM_EXPORT long Ibcntl(void) {
    return gpib::threadStatus().ibcntl;
}

namespace {

// A wide name or path in the system's ANSI code page, as the ANSI calls take it; nullopt for a
// null one, or one with a character that code page lacks.
std::optional<std::string> ansiText(const wchar_t* wide) {
    if (wide == nullptr) return std::nullopt;
    const int length = static_cast<int>(wcsnlen(wide, gpib::kLongestName));
    if (length == 0) return std::string();
    BOOL lost = FALSE;
    const int size =
        WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide, length, nullptr, 0, nullptr, &lost);
    if (size <= 0 || lost) return std::nullopt;
    std::string text(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide, length, text.data(), size, nullptr,
                        &lost);
    if (lost) return std::nullopt;
    return text;
}

// The ANSI call with the wide text converted; refused as a missing name when it cannot be.
template <typename Call>
int withAnsiText(const wchar_t* wide, Call call, int refusedResult) {
    const std::optional<std::string> text = ansiText(wide);
    if (!text) {
        gpib::threadStatus() = {sta::ERR, gpib::err::EARG, 0};
        sim::publishStatus(gpib::threadStatus());
        return refusedResult;
    }
    return call(text->c_str());
}

}  // namespace

GPIB_SIM_EXPORT int ibfindA(const char* name) {
    return ibfind(name);
}
GPIB_SIM_EXPORT int ibfindW(const wchar_t* name) {
    return withAnsiText(
        name, [](const char* text) { return ibfind(text); }, -1);
}
GPIB_SIM_EXPORT int ibbnaA(int ud, const char* name) {
    return ibbna(ud, name);
}
GPIB_SIM_EXPORT int ibbnaW(int ud, const wchar_t* name) {
    return withAnsiText(
        name, [ud](const char* text) { return ibbna(ud, text); }, sta::ERR);
}
GPIB_SIM_EXPORT int ibrdfA(int ud, const char* path) {
    return ibrdf(ud, path);
}
GPIB_SIM_EXPORT int ibrdfW(int ud, const wchar_t* path) {
    return withAnsiText(
        path, [ud](const char* text) { return ibrdf(ud, text); }, sta::ERR);
}
GPIB_SIM_EXPORT int ibwrtfA(int ud, const char* path) {
    return ibwrtf(ud, path);
}
GPIB_SIM_EXPORT int ibwrtfW(int ud, const wchar_t* path) {
    return withAnsiText(
        path, [ud](const char* text) { return ibwrtf(ud, text); }, sta::ERR);
}
#endif
