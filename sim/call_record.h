#pragma once

#include <string>
#include <vector>

#include "gpib/driver_names.h"
#include "sim/call_status.h"

namespace sim {

// One driver call as the bench saw it: what was asked, what moved, what came back.
struct CallRecord {
    gpib::Call call = gpib::Call::ibdev;
    std::vector<long> arguments;  // the integer arguments in the driver's order, buffer left out
    std::string bytes;            // ibwrt: the bytes handed over; ibrd: the bytes delivered
    int returned = 0;             // the call's result: ibsta, or for ibdev the descriptor
    CallStatus status;            // what the call left for the calling thread

    friend bool operator==(const CallRecord&, const CallRecord&) = default;
};

}  // namespace sim
