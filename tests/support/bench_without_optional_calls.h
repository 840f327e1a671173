#pragma once

#include "gpib/calls.h"
#include "gpib/recorded_driver.h"
#include "sim/bench.h"

namespace test_support {

// The bench behind a driver that has none of the optional calls, as an older library.
class BenchWithoutOptionalCalls : public gpib::RecordedDriver {
public:
    sim::Bench bench{sim::BenchOptions{}};

protected:
    bool perform(gpib::CallRecord& record) override {
        return gpib::callRow(record.call).need != gpib::Need::optional && bench.call(record);
    }
};

}  // namespace test_support
