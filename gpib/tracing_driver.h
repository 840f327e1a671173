#pragma once

#include "gpib/recorded_driver.h"
#include "gpib/trace_writer.h"

namespace gpib {

// Passes every call on to another driver unchanged and writes its trace line as it returns: the
// arguments, the bytes moved, what it returned and the status the driver then reports. An optional
// call the other driver lacks is passed on, and traced, as nothing.
class TracingDriver : public RecordedDriver {
public:
    TracingDriver(Driver& driver, TraceWriter& trace) : driver_(driver), trace_(trace) {}

    void refused(const CallRecord& record) override;

protected:
    bool perform(CallRecord& record) override;

private:
    Driver& driver_;
    TraceWriter& trace_;
};

}  // namespace gpib
