/*
 * Answers driver calls from a script and keeps a record of each one. A call reaches perform, which
 * asks answerTo for the scripted answer, fills in what the script left unset, stores status and
 * result in the record and appends it to the list.
 */
#include "tests/support/recording_driver.h"

#include <algorithm>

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

// A later answer for the same call replaces the earlier one.
void RecordingDriver::answer(gpib::Call call, DriverAnswer answer) {
    everyCall_.insert_or_assign(call, std::move(answer));
}

void RecordingDriver::answer(gpib::Call call, int occurrence, DriverAnswer answer) {
    numberedCall_.insert_or_assign({call, occurrence}, std::move(answer));
}

DriverAnswer RecordingDriver::answerTo(const gpib::CallRecord& asked) {
    // The count rises whichever answer applies, so occurrence 3 means the third call of its kind
    // even if the first two took the general answer.
    const int occurrence = ++seen_[static_cast<std::size_t>(asked.call)];
    if (const auto numbered = numberedCall_.find({asked.call, occurrence});
        numbered != numberedCall_.end())
        return numbered->second;
    if (const auto every = everyCall_.find(asked.call); every != everyCall_.end())
        return every->second;
    return {};
}

bool RecordingDriver::perform(gpib::CallRecord& record) {
    // Optional calls are turned down before they are counted or recorded.
    if (gpib::callRow(record.call).need == gpib::Need::optional) return false;
    DriverAnswer answer = answerTo(record);
    // For calls that move bytes the second argument is the count; a negative one counts as 0.
    const long asked = record.arguments.size() > 1 ? std::max(record.arguments[1], 0L) : 0;
    long moved = 0;
    switch (gpib::callRow(record.call).bytes) {
        case gpib::Bytes::handed:
            moved = asked;
            break;
        case gpib::Bytes::delivered:
            // A script of 5 bytes read with a count of 3 delivers the first 3, and ibcntl becomes
            // 3 unless scripted.
            record.bytes = answer.bytes.substr(0, static_cast<std::size_t>(asked));
            moved = static_cast<long>(record.bytes.size());
            break;
        case gpib::Bytes::none:
            break;
    }
    if (record.call == gpib::Call::ibdev && !answer.result) answer.result = nextDescriptor_++;
    record.status = {answer.ibsta, answer.iberr, answer.ibcntl.value_or(moved)};
    record.returned = answer.result.value_or(answer.ibsta);
    calls.push_back(record);
    return true;
}

}  // namespace test_support
