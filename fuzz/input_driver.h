#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "fuzz/check.h"
#include "fuzz/input_bytes.h"
#include "tests/support/recording_driver.h"

// A recording driver that answers from the input. Each call takes one byte: below 0xC0 the call
// succeeds as a real one would (CMPL, iberr 0, ibcntl the bytes it moved, ibdev the next
// descriptor); from 0xC0 on, ibsta, iberr, ibcntl (and for ibdev the descriptor) come from the
// input too. ibrd first takes a run of input bytes to deliver, never more than the count it is
// given, as a real driver does.
class InputDriver final : public test_support::RecordingDriver {
public:
    explicit InputDriver(InputBytes& input) : input_(input) {}

    // The room of the buffer the next ibrd is handed, and when set, the command the next ibwrt
    // should carry.
    long readRoom = 0;
    std::optional<std::string> expectedWrite;

private:
    test_support::DriverAnswer answerTo(const gpib::CallRecord& asked) override {
        test_support::DriverAnswer answer;
        if (asked.call == gpib::Call::ibwrt && expectedWrite)
            check(asked.arguments.at(1) == static_cast<long>(expectedWrite->size()) &&
                      asked.bytes == *expectedWrite,
                  "a write hands the driver the command's bytes, and only them");
        if (asked.call == gpib::Call::ibrd) {
            const long count = asked.arguments.at(1);
            check(count >= 0 && count <= readRoom, "a read's count lies inside its buffer");
            const std::vector<uint8_t> reply = input_.bytes(input_.byte());
            answer.bytes.assign(reply.begin(), reply.end());
        }
        const bool plain = input_.byte() < 0xC0;
        if (!plain) {
            answer.ibsta = static_cast<uint16_t>(input_.word());
            answer.iberr = input_.word();
            answer.ibcntl = input_.longWord();
        }
        if (asked.call == gpib::Call::ibdev)
            answer.result = plain ? nextDescriptor_++ : input_.word();
        return answer;
    }

    InputBytes& input_;
    int nextDescriptor_ = 16;
};
