#pragma once

#include <array>
#include <optional>
#include <vector>

#include "gpib/calls.h"
#include "sim/bench_options.h"

namespace sim {

// Counts the driver calls of each kind and tells which of the planned faults strike each one.
class FaultPlan {
public:
    explicit FaultPlan(std::vector<Fault> faults);

    struct Verdict {
        std::optional<int> errorCode;  // the call fails with this iberr and has no effect
        bool addTimo = false;          // the call takes effect and TIMO is added to its ibsta
    };
    // Counts one more call of that kind and returns what strikes it.
    Verdict nextCall(gpib::Call call);

    // The next call of the fault's kind, and only that one, fails as the fault says (its nth is
    // not read). Faults planned for one call strike in the order planned.
    void failNext(const Fault& fault) { next_.push_back(fault); }

private:
    std::vector<Fault> faults_;
    std::vector<Fault> next_;
    std::array<int, gpib::kCallCount> callCounts_{};
};

}  // namespace sim
