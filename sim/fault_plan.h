#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sim/bench_options.h"

namespace sim {

// Counts the driver calls by name and tells which of the planned faults strike each one.
class FaultPlan {
public:
    explicit FaultPlan(std::vector<Fault> faults);

    struct Verdict {
        std::optional<int> errorCode;  // the call fails with this iberr and has no effect
        bool addTimo = false;          // the call takes effect and TIMO is added to its ibsta
    };
    // Counts one more call of that name and returns what strikes it.
    Verdict nextCall(std::string_view call);

private:
    std::vector<Fault> faults_;
    std::map<std::string, int, std::less<>> callCounts_;
};

}  // namespace sim
