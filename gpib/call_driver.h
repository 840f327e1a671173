#pragma once

#include "gpib/call_record.h"
#include "gpib/driver.h"

namespace gpib {

// Makes the call that `record` asks (its call, the integers it is given and, for ibwrt, the bytes
// handed over) of `driver`, and completes the record: its result, the status the driver then
// reports for the calling thread, what the call stored (0 when it failed) and, for ibrd, the bytes
// delivered. False, with nothing called, when the driver lacks the optional call.
bool callDriver(Driver& driver, CallRecord& record);

}  // namespace gpib
