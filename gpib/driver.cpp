#include "gpib/driver.h"

#include "gpib/c_arguments.h"

namespace gpib {

namespace {

// A typed call: its record built from the C arguments, answered by the driver, handed back to
// the caller's buffers and variables.
template <Call call, typename... P>
HelperResult<call> invoke(Driver& driver, P... arguments) {
    const std::tuple<P...> args(arguments...);
    bool valid = false;
    CallRecord record = recordOf<call>(valid, args);
    if (!valid) {
        refuseArguments(record);
        driver.refused(record);
    } else if (!driver.call(record)) {
        if constexpr (callRow(call).need == Need::optional) return std::nullopt;
        refuseArguments(record);
    }
    deliver<call>(record, args);
    threadStatus() = record.status;
    if (callRow(call).result == Result::none) return record.status.ibsta;
    return record.returned;
}

}  // namespace

CallStatus& threadStatus() {
    thread_local CallStatus status;
    return status;
}

#define GPIB_HELPER(name, result, scope, parameters)                                            \
    HelperResult<Call::name> Driver::name(                                                      \
        GPIB_EACH_PARAMETER(GPIB_DECLARE_PARAMETER, parameters)) {                              \
        return invoke<Call::name>(*this, GPIB_EACH_PARAMETER(GPIB_PARAMETER_NAME, parameters)); \
    }
GPIB_CALL_LIST(GPIB_HELPER)
#undef GPIB_HELPER

int Driver::ibsta() const {
    return threadStatus().ibsta;
}

int Driver::iberr() const {
    return threadStatus().iberr;
}

long Driver::ibcntl() const {
    return threadStatus().ibcntl;
}

}  // namespace gpib
