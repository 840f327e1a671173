#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "fuzz/check.h"
#include "fuzz/input_bytes.h"
#include "gpib/driver.h"
#include "gpib/driver_names.h"

// A driver that answers from the input. Each call takes one byte: below 0xC0 the call succeeds as
// a real one would (CMPL, iberr 0, ibcntl the bytes it moved, ibdev the next descriptor); from
// 0xC0 on, ibsta, iberr, ibcntl (and for ibdev the descriptor) come from the input too. ibrd
// delivers a run of input bytes, never more than the count it is given, as a real driver does.
class InputDriver final : public gpib::Driver {
public:
    explicit InputDriver(InputBytes& input) : input_(input) {}

    // Every call so far and the ibsta it answered.
    struct Answered {
        gpib::Call call;
        int ibsta;
    };
    std::vector<Answered> calls;

    // The room of the buffer the next ibrd is handed, and when set, the command the next ibwrt
    // should carry.
    long readRoom = 0;
    std::optional<std::string> expectedWrite;

    int ibdev(int, int, int, int, int, int) override {
        const int descriptor = answer(gpib::Call::ibdev, 0) ? nextDescriptor_++ : input_.word();
        return descriptor;
    }
    int ibeos(int, int) override { return status(gpib::Call::ibeos, 0); }
    int ibtmo(int, int) override { return status(gpib::Call::ibtmo, 0); }
    int ibconfig(int, int, int) override { return status(gpib::Call::ibconfig, 0); }
    int ibsic(int) override { return status(gpib::Call::ibsic, 0); }
    int ibonl(int, int) override { return status(gpib::Call::ibonl, 0); }
    int ibwrt(int, const void* buffer, long count) override {
        if (expectedWrite)
            check(count == static_cast<long>(expectedWrite->size()) &&
                      (count == 0 ||
                       std::memcmp(buffer, expectedWrite->data(), expectedWrite->size()) == 0),
                  "a write hands the driver the command's bytes, and only them");
        return status(gpib::Call::ibwrt, count);
    }
    int ibrd(int, void* buffer, long count) override {
        check(count >= 0 && count <= readRoom, "a read's count lies inside its buffer");
        const std::vector<uint8_t> reply = input_.bytes(input_.byte());
        const long delivered = std::min<long>(count, static_cast<long>(reply.size()));
        if (delivered > 0) std::memcpy(buffer, reply.data(), static_cast<std::size_t>(delivered));
        return status(gpib::Call::ibrd, delivered);
    }

    int ibsta() const override { return ibsta_; }
    int iberr() const override { return iberr_; }
    long ibcntl() const override { return ibcntl_; }

private:
    // Sets the call's status; true when it is the plain success, false when it came from the input.
    bool answer(gpib::Call call, long moved) {
        const bool plain = input_.byte() < 0xC0;
        if (plain) {
            ibsta_ = gpib::sta::CMPL;
            iberr_ = 0;
            ibcntl_ = moved;
        } else {
            ibsta_ = static_cast<uint16_t>(input_.word());
            iberr_ = input_.word();
            ibcntl_ = input_.longWord();
        }
        calls.push_back({call, ibsta_});
        return plain;
    }
    int status(gpib::Call call, long moved) {
        answer(call, moved);
        return ibsta_;
    }

    InputBytes& input_;
    int nextDescriptor_ = 16;
    int ibsta_ = 0;
    int iberr_ = 0;
    long ibcntl_ = 0;
};
