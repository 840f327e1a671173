#pragma once

#include <string>
#include <vector>

#include "gpib/calls.h"

namespace gpib {

// What one driver call leaves for the calling thread: ibsta, iberr and ibcntl.
struct CallStatus {
    int ibsta = 0;
    int iberr = 0;
    long ibcntl = 0;

    friend bool operator==(const CallStatus&, const CallStatus&) = default;
};

// One driver call: what was asked, what moved, what came back.
struct CallRecord {
    Call call = Call::ibdev;
    // The integer arguments in the driver's order, buffers and lists left out; after the ones the
    // call was given, what it stored in the caller's variables (its row in kCalls says how many of
    // each).
    std::vector<long> arguments;
    std::string bytes;  // the bytes or the name handed over, or the bytes delivered
    int returned = 0;   // the call's result: ibsta, or for ibdev and ibfind the descriptor
    CallStatus status;  // what the call left for the calling thread
    std::vector<long> addresses{};  // the address list the call was given, without its end mark
    std::vector<long> results{};  // what the call stored for a list: one for each address, or found

    friend bool operator==(const CallRecord&, const CallRecord&) = default;
};

}  // namespace gpib
