/*
 * Numbers the calls of each kind from 1 and checks every planned fault against that number, so one
 * call can collect both an error and TIMO.
 */
#include "sim/fault_plan.h"

namespace sim {

FaultPlan::FaultPlan(std::vector<Fault> faults) : faults_(std::move(faults)) {}

FaultPlan::Verdict FaultPlan::nextCall(gpib::Call call) {
    const int number = ++callCounts_[static_cast<std::size_t>(call)];

    Verdict verdict;
    for (const Fault& fault : faults_) {
        // An nth of 0 strikes every call of its kind.
        if (fault.call != call || (fault.nth != 0 && fault.nth != number)) continue;
        if (fault.timoOnly)
            verdict.addTimo = true;
        else if (!verdict.errorCode)
            verdict.errorCode = fault.code;  // the first error given for this call wins
    }
    return verdict;
}

}  // namespace sim
