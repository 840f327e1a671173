/*
 * Brackets each forwarded call with steady-clock readings and traces its record afterwards.
 */
#include "gpib/tracing_driver.h"

namespace gpib {

bool TracingDriver::perform(CallRecord& record) {
    const TraceWriter::Clock::time_point started = TraceWriter::Clock::now();
    if (!driver_.call(record)) return false;
    trace_.write(record, started, TraceWriter::Clock::now());
    return true;
}

void TracingDriver::refused(const CallRecord& record) {
    // One reading serves as both ends, so the line shows no duration.
    const TraceWriter::Clock::time_point now = TraceWriter::Clock::now();
    trace_.write(record, now, now);
    RecordedDriver::refused(record);
}

}  // namespace gpib
