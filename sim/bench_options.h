#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gpib/calls.h"
#include "gpib/module_addresses.h"
#include "options/option_reader.h"
#include "options/option_table.h"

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
    std::optional<int> zaqAddress = gpib::kZaqDefaultAddress;  // nullopt = absent
    std::optional<int> xdpAddress = gpib::kXdpDefaultAddress;
    std::map<int, std::string> replies;  // address -> the text every query there is answered with
    std::map<int, int> secondaryAddresses;   // address -> the secondary address it answers at
    std::map<std::string, int> deviceNames;  // ibfind's names of devices -> their address
    std::vector<Fault> faults;
    std::vector<ServiceRequest> serviceRequests;  // at most one for each address
    bool realTime = false;                        // timeouts and transfers take their real time

    friend bool operator==(const BenchOptions&, const BenchOptions&) = default;
};

// The bench's words read: how it is set up, and where its host traces and takes control lines.
struct BenchSetup {
    BenchOptions options;
    std::string error;  // one line naming the bad word, quoted; empty when the words were fine
    // With --trace, the file the bench's host appends the trace to; empty: standard error.
    std::optional<std::string> traceFile;
    // With --control, the socket that the bench's host takes control lines from.
    std::optional<std::string> controlSocket;
    // A word other than --real-time was given: a recording replayed, which is the bench, takes
    // none.
    bool shaped = false;
};

// The bench's options among words the option table has split: the simulated panel's command
// line, or GPIB_SIM_OPTIONS. Other options given are left to the program.
BenchSetup readBenchSetup(const options::ReadWords& read);

// GPIB_SIM_OPTIONS's words, as the bench's library reads them: split by the option table, then
// read by readBenchSetup.
BenchSetup parseBenchOptions(const std::vector<std::string>& words);

}  // namespace sim
