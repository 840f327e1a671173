#pragma once

#include <optional>

#include "gpib/call_record.h"
#include "gpib/calls.h"
#include "gpib/status_bits.h"

namespace gpib {

// The result a typed helper gives: the call's return value; for a call that a driver may lack,
// nullopt when this one does (nothing was then called). A 488.2 call, which returns nothing,
// gives the status word it left.
template <Call call>
using HelperResult =
    std::conditional_t<callRow(call).need == Need::optional, std::optional<int>, int>;

// The GPIB driver as every part of the program sees it: one entry that answers a call's record.
// The typed helpers below, one for each call of the call list with the driver's own names and
// argument order, turn a C-style call into its record and back, and keep the calling thread's
// status of its last call.
class Driver {
public:
    virtual ~Driver() = default;

    // Makes the call that `record` asks (its call, the integers, bytes and addresses it is given)
    // and completes the record: its result, the status the call left for the calling thread, what
    // it stored and delivered. False, with nothing called, when the driver lacks the call.
    virtual bool call(CallRecord& record) = 0;

    // Told of a call that a typed helper refused before making it (ERR and EARG: a buffer or
    // variable missing), so that a driver that observes its calls sees this one too.
    virtual void refused(const CallRecord& /*record*/) {}

#define GPIB_HELPER(name, result, scope, parameters) \
    HelperResult<Call::name> name(GPIB_EACH_PARAMETER(GPIB_DECLARE_PARAMETER, parameters));
    GPIB_CALL_LIST(GPIB_HELPER)
#undef GPIB_HELPER

    // The calling thread's last call through a typed helper: status word, error code, bytes
    // moved.
    int ibsta() const;
    int iberr() const;
    long ibcntl() const;
};

// The calling thread's status after its last call through any driver's typed helpers.
CallStatus& threadStatus();

}  // namespace gpib
