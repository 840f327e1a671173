#include "tests/support/recording_driver.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "gpib/driver_names.h"

namespace test_support {

namespace {

// A misspelt name in a script would never match and silently leave the default answer.
void requireKnownCall(std::string_view call) {
    if (!gpib::callNamed(call)) {
        throw std::invalid_argument("no driver call named " + std::string(call));
    }
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const DriverCall& call) {
    out << call.name << "(";
    for (std::size_t i = 0; i < call.args.size(); ++i) {
        out << (i == 0 ? "" : ", ") << call.args[i];
    }
    out << ")";
    if (!call.bytes.empty()) {
        out << " bytes \"" << call.bytes << "\"";
    }
    return out;
}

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

void RecordingDriver::answer(std::string_view call, DriverAnswer answer) {
    requireKnownCall(call);
    everyCall_.insert_or_assign(std::string(call), std::move(answer));
}

void RecordingDriver::answer(std::string_view call, int occurrence, DriverAnswer answer) {
    requireKnownCall(call);
    numberedCall_.insert_or_assign({std::string(call), occurrence}, std::move(answer));
}

DriverAnswer RecordingDriver::take(DriverCall call) {
    const int occurrence = ++seen_[call.name];
    DriverAnswer answer;
    if (const auto numbered = numberedCall_.find(std::pair{call.name, occurrence});
        numbered != numberedCall_.end()) {
        answer = numbered->second;
    } else if (const auto every = everyCall_.find(call.name); every != everyCall_.end()) {
        answer = every->second;
    }
    calls.push_back(std::move(call));
    return answer;
}

int RecordingDriver::finish(const DriverAnswer& answer, long moved) {
    ibsta_ = answer.ibsta;
    iberr_ = answer.iberr;
    ibcntl_ = answer.ibcntl.value_or(moved);
    return answer.result.value_or(answer.ibsta);
}

int RecordingDriver::ibdev(int boardIndex, int pad, int sad, int tmo, int eot, int eos) {
    DriverAnswer answer = take({"ibdev", {boardIndex, pad, sad, tmo, eot, eos}, {}});
    if (!answer.result) {
        answer.result = nextDescriptor_++;
    }
    return finish(answer, 0);
}

int RecordingDriver::ibeos(int ud, int eos) {
    return finish(take({"ibeos", {ud, eos}, {}}), 0);
}

int RecordingDriver::ibtmo(int ud, int tmo) {
    return finish(take({"ibtmo", {ud, tmo}, {}}), 0);
}

int RecordingDriver::ibconfig(int ud, int option, int value) {
    return finish(take({"ibconfig", {ud, option, value}, {}}), 0);
}

int RecordingDriver::ibsic(int ud) {
    return finish(take({"ibsic", {ud}, {}}), 0);
}

int RecordingDriver::ibonl(int ud, int online) {
    return finish(take({"ibonl", {ud, online}, {}}), 0);
}

int RecordingDriver::ibwrt(int ud, const void* buffer, long count) {
    std::string bytes;
    if (count > 0) {
        bytes.assign(static_cast<const char*>(buffer), static_cast<std::size_t>(count));
    }
    return finish(take({"ibwrt", {ud, count}, std::move(bytes)}), count > 0 ? count : 0);
}

int RecordingDriver::ibrd(int ud, void* buffer, long count) {
    const DriverAnswer answer = take({"ibrd", {ud, count}, {}});
    const std::size_t moved =
        std::min(answer.bytes.size(), static_cast<std::size_t>(std::max(count, 0L)));
    if (moved > 0) {
        std::memcpy(buffer, answer.bytes.data(), moved);
    }
    return finish(answer, static_cast<long>(moved));
}

}  // namespace test_support
