// gpib-trace's shim: a library that stands in a program as its GPIB driver (gpib-trace links it
// into a private folder as libgpib.so.0 and libni4882.so, first on the program's library search).
// It hands every call of the call list on to the real driver, found as traceDriverCandidates says,
// and writes each in the one trace format; or, given a recording, answers as it recorded. It reads
// what gpib-trace sets: GPIB_TRACE_FILE, the file the trace is appended to (standard error when
// empty, no trace when unset), and GPIB_TRACE_REPLAY, the recording to answer from. It never ends
// its host.
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <tuple>
#include <utility>

#include "app/trace_driver_search.h"
#include "gpib/c_arguments.h"
#include "gpib/driver.h"
#include "gpib/driver_entries.h"
#include "gpib/driver_names.h"
#include "gpib/library_driver.h"
#include "gpib/trace_writer.h"
#include "gpib/tracing_driver.h"
#include "sim/process_status.h"
#include "sim/replay.h"
#include "text/japanese_texts.h"
#include "text/translated.h"

namespace {

namespace sta = gpib::sta;
constexpr const char* kShim = "gpib-trace";

void say(const std::string& line) {
    std::fprintf(stderr, "%s: %s\n", kShim, line.c_str());
}

// The shim's own file and the folder it was loaded from.
struct ShimPlace {
    std::filesystem::path folder;
    std::filesystem::path file;
};

ShimPlace shimPlace() {
    Dl_info info{};
    if (::dladdr(reinterpret_cast<void*>(&shimPlace), &info) == 0 || info.dli_fname == nullptr)
        return {};
    const std::filesystem::path loaded(info.dli_fname);
    std::error_code error;
    return {loaded.parent_path(), std::filesystem::canonical(loaded, error)};
}

// The real driver, or the recording, and the trace of the calls made to it.
struct Host {
    std::unique_ptr<gpib::LibraryDriver> library;
    std::unique_ptr<sim::Replay> replay;
    std::unique_ptr<gpib::TraceWriter> trace;
    std::unique_ptr<gpib::TracingDriver> traced;

    gpib::Driver& driver() const {
        if (traced) return *traced;
        if (replay) return *replay;
        return *library;
    }
};

std::unique_ptr<gpib::TraceWriter> openTrace(gpib::TraceWriter::DriverName driverName) {
    const std::string program = std::string(kShim) + " (" PANEL_VERSION_LINE ")";
    const char* file = std::getenv("GPIB_TRACE_FILE");
    if (file == nullptr) return nullptr;
    if (*file == '\0') return gpib::TraceWriter::toStandardError(program, std::move(driverName));
    std::string error;
    std::unique_ptr<gpib::TraceWriter> trace =
        gpib::TraceWriter::toFile(file, program, std::move(driverName), error);
    if (!trace) {
        say(error + "; " +
            text::translated(TEXT_NOOP("TraceShim", "the calls go on without a trace")));
        return nullptr;
    }
    trace->setFailureReport([](const std::string& line) { say(line); });
    return trace;
}

Host* hostFromEnvironment() {
    text::setTranslator(text::tableTranslation);
    auto host = std::make_unique<Host>();
    if (const char* recording = std::getenv("GPIB_TRACE_REPLAY"); recording && *recording) {
        sim::Recording calls = sim::readRecordingFile(recording);
        if (!calls.error.empty()) say(calls.error);
        // The first departure is the one that tells: every call after it departs too.
        host->replay = std::make_unique<sim::Replay>(
            std::move(calls.calls), false, [said = false](const std::string& line) mutable {
                if (!std::exchange(said, true)) say(line);
            });
        const std::string driverName = std::string("the recording ") + recording;
        if ((host->trace = openTrace([driverName] { return driverName; })))
            host->traced = std::make_unique<gpib::TracingDriver>(*host->replay, *host->trace);
        return host.release();
    }
    const ShimPlace place = shimPlace();
    host->library = std::make_unique<gpib::LibraryDriver>(
        traceDriverCandidates(place.folder, place.file), true);
    gpib::LibraryDriver* library = host->library.get();
    if ((host->trace =
             openTrace([library] { return gpib::traceDriverName(library->loadReport()); })))
        host->traced = std::make_unique<gpib::TracingDriver>(*library, *host->trace);
    return host.release();
}

// Never destroyed: the host program's threads may call until the very end.
const Host& host() {
    static const Host* const made = hostFromEnvironment();
    return *made;
}

constexpr bool isAsynchronous(gpib::Call call) {
    return call == gpib::Call::ibrda || call == gpib::Call::ibwrta || call == gpib::Call::ibcmda;
}

void gpibPublish(const gpib::CallStatus& status) {
    sim::publishStatus(status);
}

// An asynchronous transfer goes on after the call returns, into or out of the caller's own
// buffer: it is handed on with the caller's pointers, and traced with what it was given.
template <gpib::Call call, typename Arguments>
int passOn(const Host& shim, const Arguments& arguments) {
    using Entry = typename gpib::EntryPoint<call>::Type;
    const auto entry = reinterpret_cast<Entry>(shim.library->entryPoint(call));
    bool valid = false;
    gpib::CallRecord record = gpib::recordOf<call>(valid, arguments);
    const gpib::TraceWriter::Clock::time_point started = gpib::TraceWriter::Clock::now();
    if (entry == nullptr) {
        record.status = {sta::ERR, gpib::err::ECAP, 0};
        record.returned = sta::ERR;
    } else {
        record.returned = std::apply(entry, arguments);
        record.status = shim.library->threadStatusNow();
    }
    record.arguments.resize(gpib::callRow(call).integers, 0);
    if (shim.trace) shim.trace->write(record, started, gpib::TraceWriter::Clock::now());
    gpib::threadStatus() = record.status;
    return record.returned;
}

template <gpib::Call call, typename Arguments, typename Make>
int gpibEnter(const Arguments& arguments, Make make) {
    const Host& shim = host();
    int result = 0;
    if constexpr (isAsynchronous(call)) {
        if (shim.library)
            result = passOn<call>(shim, arguments);
        else
            result = make(shim.driver());
    } else {
        result = make(shim.driver());
    }
    gpibPublish(gpib::threadStatus());
    return result;
}

// The real driver's own answer where it has one.
template <typename Function>
Function realSymbol(const char* name) {
    const Host& shim = host();
    return shim.library ? reinterpret_cast<Function>(shim.library->symbol(name)) : nullptr;
}

gpib::CallStatus gpibAsyncStatus() {
    const auto asyncIbsta = realSymbol<int (*)()>("AsyncIbsta");
    const auto asyncIberr = realSymbol<int (*)()>("AsyncIberr");
    const auto asyncIbcntl = realSymbol<long (*)()>("AsyncIbcntl");
    if (!asyncIbsta || !asyncIberr || !asyncIbcntl) return gpib::threadStatus();
    return {asyncIbsta(), asyncIberr(), asyncIbcntl()};
}

const char* gpibErrorText(int iberr) {
    if (const auto real = realSymbol<const char* (*)(int)>("gpib_error_string")) return real(iberr);
    return sim::errorText(iberr);
}

char* gpibVersion() {
    if (const auto real = realSymbol<void (*)(char**)>("ibvers")) {
        char* version = nullptr;
        real(&version);
        if (version != nullptr) return version;
    }
    static char text[] = PANEL_VERSION_TEXT;
    return text;
}

}  // namespace

#include "gpib/c_exports.h"
