#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "gpib/call_record.h"
#include "gpib/driver.h"
#include "gpib/driver_names.h"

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

// A gpib::Driver that records every call as the bench records its own: the call, its arguments,
// the bytes written or delivered, its result and the status it left. By default it answers from a
// script; a driver derived from it may answer otherwise.
class RecordingDriver : public gpib::Driver {
public:
    // Every call of this kind answers so (unless a numbered answer applies).
    void answer(gpib::Call call, DriverAnswer answer);
    // The occurrence-th call of this kind (1-based, counted from the fake's start) answers so.
    void answer(gpib::Call call, int occurrence, DriverAnswer answer);

    std::vector<gpib::CallRecord> calls;

    int ibdev(int boardIndex, int pad, int sad, int tmo, int eot, int eos) override;
    int ibeos(int ud, int eos) override;
    int ibtmo(int ud, int tmo) override;
    int ibconfig(int ud, int option, int value) override;
    int ibsic(int ud) override;
    int ibonl(int ud, int online) override;
    int ibwrt(int ud, const void* buffer, long count) override;
    int ibrd(int ud, void* buffer, long count) override;

    int ibsta() const override { return ibsta_; }
    int iberr() const override { return iberr_; }
    long ibcntl() const override { return ibcntl_; }

protected:
    // The answer to a call, from what it asked: its kind, its arguments and for ibwrt its bytes.
    // Asked before the call touches its buffer.
    virtual DriverAnswer answerTo(const gpib::CallRecord& asked);

private:
    // The record of what a call asks; its outcome is filled in by finish().
    static gpib::CallRecord asking(gpib::Call call, std::vector<long> arguments);
    // A call that moves no bytes: asks for its answer and finishes with it.
    int call(gpib::Call call, std::vector<long> arguments);
    // Sets the status values, records the call with its outcome and returns its result.
    int finish(gpib::CallRecord record, const DriverAnswer& answer, long moved);

    std::map<gpib::Call, DriverAnswer> everyCall_;
    std::map<std::pair<gpib::Call, int>, DriverAnswer> numberedCall_;
    std::array<int, gpib::kCallNames.size()> seen_{};
    int nextDescriptor_ = 1;
    int ibsta_ = 0;
    int iberr_ = 0;
    long ibcntl_ = 0;
};

}  // namespace test_support
