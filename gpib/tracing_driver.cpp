/*
 * Forwards a call to driver_ and traces it only when callDriver returns true.
 */
#include "gpib/tracing_driver.h"

#include "gpib/call_driver.h"

namespace gpib {

bool TracingDriver::perform(CallRecord& record) {
    const TraceWriter::Clock::time_point started = TraceWriter::Clock::now();
    if (!callDriver(driver_, record)) return false;
    // The end is read before write waits for its lock.
    trace_.write(record, started, TraceWriter::Clock::now());
    return true;
}

}  // namespace gpib
