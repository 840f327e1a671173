#pragma once

#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "gpib/driver.h"

namespace test_support {

// One driver call as the fake saw it: the call's name, its integer arguments in order (a buffer
// argument is left out), and for ibwrt the bytes it was handed.
struct DriverCall {
    std::string name;
    std::vector<long> args;
    std::string bytes;

    bool operator==(const DriverCall&) const = default;
};

std::ostream& operator<<(std::ostream& out, const DriverCall& call);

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

// A gpib::Driver that records every call and answers from a script.
class RecordingDriver : public gpib::Driver {
public:
    // Every call of this name answers so (unless a numbered answer applies).
    void answer(std::string_view call, DriverAnswer answer);
    // The occurrence-th call of this name (1-based, counted from the fake's start) answers so.
    void answer(std::string_view call, int occurrence, DriverAnswer answer);

    std::vector<DriverCall> calls;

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

private:
    // Records the call, sets the status values and returns the answer that applies.
    DriverAnswer take(DriverCall call);
    int finish(const DriverAnswer& answer, long moved);

    std::map<std::string, DriverAnswer, std::less<>> everyCall_;
    std::map<std::pair<std::string, int>, DriverAnswer, std::less<>> numberedCall_;
    std::map<std::string, int, std::less<>> seen_;
    int nextDescriptor_ = 1;
    int ibsta_ = 0;
    int iberr_ = 0;
    long ibcntl_ = 0;
};

}  // namespace test_support
