#include "tests/support/recording_driver.h"

#include <algorithm>
#include <cstring>

namespace test_support {

DriverAnswer DriverAnswer::with(int status, int error) const {
    DriverAnswer changed = *this;
    changed.ibsta = status;
    changed.iberr = error;
    return changed;
}

DriverAnswer DriverAnswer::withResult(int value) const {
    DriverAnswer changed = *this;
    changed.result = value;
    return changed;
}

DriverAnswer DriverAnswer::withCount(long value) const {
    DriverAnswer changed = *this;
    changed.ibcntl = value;
    return changed;
}

DriverAnswer DriverAnswer::withBytes(std::string value) const {
    DriverAnswer changed = *this;
    changed.bytes = std::move(value);
    return changed;
}

void RecordingDriver::answer(gpib::Call call, DriverAnswer answer) {
    everyCall_.insert_or_assign(call, std::move(answer));
}

void RecordingDriver::answer(gpib::Call call, int occurrence, DriverAnswer answer) {
    numberedCall_.insert_or_assign({call, occurrence}, std::move(answer));
}

DriverAnswer RecordingDriver::answerTo(const gpib::CallRecord& asked) {
    const int occurrence = ++seen_[static_cast<std::size_t>(asked.call)];
    if (const auto numbered = numberedCall_.find({asked.call, occurrence});
        numbered != numberedCall_.end())
        return numbered->second;
    if (const auto every = everyCall_.find(asked.call); every != everyCall_.end())
        return every->second;
    return {};
}

int RecordingDriver::finish(gpib::CallRecord record, const DriverAnswer& answer, long moved) {
    ibsta_ = answer.ibsta;
    iberr_ = answer.iberr;
    ibcntl_ = answer.ibcntl.value_or(moved);
    const int result = answer.result.value_or(answer.ibsta);
    record.returned = result;
    record.status = {ibsta_, iberr_, ibcntl_};
    calls.push_back(std::move(record));
    return result;
}

gpib::CallRecord RecordingDriver::asking(gpib::Call call, std::vector<long> arguments) {
    gpib::CallRecord asked;
    asked.call = call;
    asked.arguments = std::move(arguments);
    return asked;
}

int RecordingDriver::call(gpib::Call call, std::vector<long> arguments) {
    gpib::CallRecord asked = asking(call, std::move(arguments));
    const DriverAnswer answer = answerTo(asked);
    return finish(std::move(asked), answer, 0);
}

int RecordingDriver::ibdev(int boardIndex, int pad, int sad, int tmo, int eot, int eos) {
    gpib::CallRecord asked = asking(gpib::Call::ibdev, {boardIndex, pad, sad, tmo, eot, eos});
    DriverAnswer answer = answerTo(asked);
    if (!answer.result) answer.result = nextDescriptor_++;
    return finish(std::move(asked), answer, 0);
}

int RecordingDriver::ibeos(int ud, int eos) {
    return call(gpib::Call::ibeos, {ud, eos});
}

int RecordingDriver::ibtmo(int ud, int tmo) {
    return call(gpib::Call::ibtmo, {ud, tmo});
}

int RecordingDriver::ibconfig(int ud, int option, int value) {
    return call(gpib::Call::ibconfig, {ud, option, value});
}

int RecordingDriver::ibsic(int ud) {
    return call(gpib::Call::ibsic, {ud});
}

int RecordingDriver::ibonl(int ud, int online) {
    return call(gpib::Call::ibonl, {ud, online});
}

int RecordingDriver::ibwrt(int ud, const void* buffer, long count) {
    gpib::CallRecord asked = asking(gpib::Call::ibwrt, {ud, count});
    if (count > 0) asked.bytes.assign(static_cast<const char*>(buffer), std::size_t(count));
    const DriverAnswer answer = answerTo(asked);
    return finish(std::move(asked), answer, std::max(count, 0L));
}

int RecordingDriver::ibrd(int ud, void* buffer, long count) {
    gpib::CallRecord asked = asking(gpib::Call::ibrd, {ud, count});
    const DriverAnswer answer = answerTo(asked);
    const std::size_t moved = std::min(answer.bytes.size(), std::size_t(std::max(count, 0L)));
    if (moved > 0) std::memcpy(buffer, answer.bytes.data(), moved);
    asked.bytes = answer.bytes.substr(0, moved);
    return finish(std::move(asked), answer, static_cast<long>(moved));
}

}  // namespace test_support
