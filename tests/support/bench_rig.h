#pragma once

#include <functional>
#include <string>
#include <vector>

#include "bus/mgpni.h"
#include "gpib/call_record.h"
#include "sim/bench.h"
#include "tests/support/bench_words.h"

namespace test_support {

// The simulated bench built from its command-line words, the bus layer on it, and the bench's
// record of every driver call. `onCall`, when a test sets it, sees each call as it returns, with
// the bench locked.
class BenchRig {
public:
    explicit BenchRig(const std::vector<std::string>& benchWords = {})
        : bench(test_support::benchOptions(benchWords)), gp(bench) {
        bench.setCallObserver([this](const gpib::CallRecord& call) {
            calls.push_back(call);
            if (onCall) onCall(call);
        });
    }
    BenchRig(const BenchRig&) = delete;
    BenchRig& operator=(const BenchRig&) = delete;

    sim::Bench bench;
    bus::MGPNI gp;
    std::vector<gpib::CallRecord> calls;
    std::function<void(const gpib::CallRecord&)> onCall;

    // The messages written since `calls` was last cleared.
    std::vector<std::string> writes() const {
        std::vector<std::string> messages;
        for (const gpib::CallRecord& call : calls)
            if (call.call == gpib::Call::ibwrt) messages.push_back(call.bytes);
        return messages;
    }

    bool busOnline() const { return !bench.onlineDescriptors().empty(); }
};

}  // namespace test_support
