#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gpib/calls.h"

namespace sim {

// A driver call made to fail, given as --fault CALL[#N]=CODE.
struct Fault {
    gpib::Call call = gpib::Call::ibdev;
    int nth = 0;  // the Nth call of that kind, 1-based from the bench's start; 0 = every call
    bool timoOnly = false;  // TIMO: the call takes effect and TIMO is added to its ibsta
    int code = 0;           // otherwise: the iberr the call fails with, having no effect

    friend bool operator==(const Fault&, const Fault&) = default;
};

// A device made to request service: after its Nth message from the controller (N >= 1), or at
// once (0), given as --srq ADDR[#N].
struct ServiceRequest {
    int address = 0;
    int afterMessages = 0;

    friend bool operator==(const ServiceRequest&, const ServiceRequest&) = default;
};

// How the simulated bench is set up: which instruments sit where, and how it misbehaves.
struct BenchOptions {
    std::optional<int> zaqAddress = 1;  // nullopt = absent
    std::optional<int> xdpAddress = 2;
    std::map<int, std::string> replies;  // address -> the text every query there is answered with
    std::vector<Fault> faults;
    std::vector<ServiceRequest> serviceRequests;
    bool realTime = false;  // timeouts and transfers take their real time
    // One trace line per driver call, written by the bench's host (sim/bench_trace.h).
    bool trace = false;
    std::string traceFile;  // the file the trace is appended to; empty: standard error

    friend bool operator==(const BenchOptions&, const BenchOptions&) = default;
};

struct ParsedOptions {
    BenchOptions options;
    std::string error;  // one line naming the bad word, quoted; empty when the words were fine
    // Words of the program zaq415xdp926-sim only, not of the bench's library.
    std::optional<std::string> replayFile;  // the trace to answer from instead of the bench
    std::optional<std::string> logFile;     // where the panel keeps its whole log
    bool help = false;
    bool version = false;
};

// Where a refusal of the bench's words points to for the options.
inline constexpr std::string_view kOptionsHint = "(zaq415xdp926-sim --help lists the options)";

// Reads the bench's command-line words (without the program name).
ParsedOptions parseBenchOptions(const std::vector<std::string>& args);

// The --help text: each option, with a line of example.
std::string benchUsage();

}  // namespace sim
