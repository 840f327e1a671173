#include "sim/fault_plan.h"

#include <algorithm>

namespace sim {

FaultPlan::FaultPlan(std::vector<Fault> faults) : faults_(std::move(faults)) {}

FaultPlan::Verdict FaultPlan::nextCall(gpib::Call call) {
    const int number = ++callCounts_[static_cast<std::size_t>(call)];

    Verdict verdict;
    const auto strike = [&verdict](const Fault& fault) {
        if (fault.timoOnly)
            verdict.addTimo = true;
        else if (!verdict.errorCode)
            verdict.errorCode = fault.code;  // the first error given for this call wins
    };
    for (const Fault& fault : faults_)
        if (fault.call == call && (fault.nth == 0 || fault.nth == number)) strike(fault);
    const auto next = std::find_if(next_.begin(), next_.end(),
                                   [call](const Fault& fault) { return fault.call == call; });
    if (next != next_.end()) {
        strike(*next);
        next_.erase(next);
    }
    return verdict;
}

}  // namespace sim
