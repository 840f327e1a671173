#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bus/mgpni.h"
#include "tests/support/asked_call.h"
#include "tests/support/recording_driver.h"

namespace bus_test {

using gpib::Call;
using test_support::asked;
using test_support::AskedCall;
using test_support::DriverAnswer;

// What the layer hands the driver for a device with the defaults GpInit sets:
// timeout 1000 ms (code 11), END on writes, CR with XEOS for ibdev, LF with REOS for ibeos.
inline AskedCall ibdev(long pad, long timeoutCode = 11) {
    return {Call::ibdev, {0, pad, 0, timeoutCode, 1, 0x80D}, {}};
}
inline AskedCall ibeos(long ud, long eos = 0x40A) {
    return {Call::ibeos, {ud, eos}, {}};
}
inline AskedCall ibconfig(long ud, long option, long value) {
    return {Call::ibconfig, {ud, option, value}, {}};
}
inline AskedCall readdr(long ud) {
    return ibconfig(ud, 6, 1);
}
inline AskedCall ibonl(long ud) {
    return {Call::ibonl, {ud, 0}, {}};
}
inline AskedCall ibtmo(long ud, long code) {
    return {Call::ibtmo, {ud, code}, {}};
}

// Autopolling off, EOS on reads, EOI with EOS on writes, all on board 0.
inline std::vector<AskedCall> boardConfig() {
    return {ibconfig(0, 7, 0), ibconfig(0, 12, 1), ibconfig(0, 13, 1)};
}

inline std::vector<AskedCall> join(std::initializer_list<std::vector<AskedCall>> parts) {
    std::vector<AskedCall> all;
    for (const auto& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

// Names each case of a parameterised test after its `name` field.
struct CaseName {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return info.param.name;
    }
};

// The first call of each kind answers so unless a test scripts otherwise; the fake hands out
// descriptors 1, 2, 3 ... in the order of the ibdev calls.
class BusTest : public ::testing::Test {
protected:
    // Opens board 0 (descriptor 1) and the listed devices (descriptors 2, 3 ... in ascending
    // address order), then forgets the calls so that a test sees only its own.
    void openBus(std::vector<int16_t> list) {
        list.push_back(-1);
        ASSERT_EQ(bus.GpInit(0, list), gpib::sta::CMPL);
        driver.calls.clear();
    }

    test_support::RecordingDriver driver;
    bus::MGPNI bus{driver};
};

}  // namespace bus_test
