#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "gpib/call_record.h"
#include "gpib/calls.h"
#include "gpib/recorded_driver.h"

namespace test_support {

// What the fake answers to one call. Unset parts take the defaults of a call that succeeds:
// ibsta CMPL, iberr 0, the result ibsta (for ibdev the next descriptor: 1, 2, 3 ... in call
// order), ibcntl the byte count moved, and nothing arrives for ibrd.
struct DriverAnswer {
    static DriverAnswer status(int ibsta, int iberr = 0) {
        return DriverAnswer{}.with(ibsta, iberr);
    }
    DriverAnswer with(int status, int error) const;
    DriverAnswer withResult(int value) const;
    DriverAnswer withCount(long value) const;
    DriverAnswer withBytes(std::string value) const;  // ibrd: cut to the count the call was given

    int ibsta = gpib::sta::CMPL;
    int iberr = 0;
    std::optional<long> ibcntl;
    std::optional<int> result;
    std::string bytes;
};

// A driver that records every call as the bench records its own: the call, its arguments, the
// bytes written or delivered, its result and the status it left. By default it answers from a
// script; a driver derived from it may answer otherwise. It has none of the optional calls.
class RecordingDriver : public gpib::RecordedDriver {
public:
    // Every call of this kind answers so (unless a numbered answer applies).
    void answer(gpib::Call call, DriverAnswer answer);
    // The occurrence-th call of this kind (1-based, counted from the fake's start) answers so.
    void answer(gpib::Call call, int occurrence, DriverAnswer answer);

    std::vector<gpib::CallRecord> calls;

protected:
    // The answer to a call, from what it asked: its kind, its arguments and for ibwrt its bytes.
    virtual DriverAnswer answerTo(const gpib::CallRecord& asked);

    bool perform(gpib::CallRecord& record) override;

private:
    std::map<gpib::Call, DriverAnswer> everyCall_;
    std::map<std::pair<gpib::Call, int>, DriverAnswer> numberedCall_;
    std::array<int, gpib::kCallCount> seen_{};
    int nextDescriptor_ = 1;
};

}  // namespace test_support
