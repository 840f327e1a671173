/*
 * Wraps perform() so that each call it answers reaches the observer as a complete record. The
 * mutex guards the observer and stays held while it runs, so records arrive one at a time;
 * perform() runs outside it.
 */
#include "gpib/recorded_driver.h"

#include <algorithm>
#include <utility>

namespace gpib {

void RecordedDriver::setCallObserver(CallObserver observer) {
    std::lock_guard lock(mutex_);
    observer_ = std::move(observer);
}

void RecordedDriver::complete(CallRecord& record, const CallStatus& status) {
    record.status = status;
    record.returned = callResult(record.call, status.ibsta, record.returned);
}

bool RecordedDriver::call(CallRecord& record) {
    if (!perform(record)) return false;
    // Every record holds the row's integers, whatever the call stored.
    const CallRow& row = callRow(record.call);
    record.arguments.resize(row.integers, 0);
    if (row.bytes == Bytes::delivered) {
        // Negative room counts as 0. With room for 4, 10 bytes are cut to 4, while 3 stay 3.
        const long room = std::max(record.arguments[row.bytesBefore], 0L);
        if (record.bytes.size() > static_cast<std::size_t>(room))
            record.bytes.resize(static_cast<std::size_t>(room));
    }
    observe(record);
    return true;
}

void RecordedDriver::refused(const CallRecord& record) {
    observe(record);
}

void RecordedDriver::observe(const CallRecord& record) {
    std::lock_guard lock(mutex_);
    if (observer_) observer_(record);
}

}  // namespace gpib
