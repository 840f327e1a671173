/*
 * Turns driver calls into records, has perform() answer them and copies the answers back to the
 * caller. The public methods build a record with asking() and pass it to run(), which holds the
 * mutex while it gets the answer, fits it to the call's row, sets the thread's status and tells
 * the observer. Buffers and variables are filled afterwards from the returned copy, outside the
 * lock. The status methods read thread-local data and need no lock.
 */
#include "gpib/recorded_driver.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace gpib {

namespace {

CallStatus& threadStatus() {
    thread_local CallStatus status;
    return status;
}

CallRecord asking(Call call, std::vector<long> arguments, std::string bytes = {}) {
    return {call, std::move(arguments), std::move(bytes), 0, {}};
}

// The stored integer at `at`, 0 when the driver stored none (a call that failed).
long stored(const CallRecord& record, std::size_t at) {
    return at < record.arguments.size() ? record.arguments[at] : 0;
}

}  // namespace

void RecordedDriver::setCallObserver(CallObserver observer) {
    std::lock_guard lock(mutex_);
    observer_ = std::move(observer);
}

void RecordedDriver::complete(CallRecord& record, const CallStatus& status) {
    record.status = status;
    record.returned = status.ibsta;
}

std::optional<CallRecord> RecordedDriver::run(CallRecord record, bool argumentsGiven) {
    std::lock_guard lock(mutex_);
    const CallRow& row = callRow(record.call);
    if (argumentsGiven) {
        // A call the driver lacks leaves the thread's status as the previous call set it, and the
        // observer hears nothing.
        if (!perform(record)) return std::nullopt;
    } else {
        complete(record, {sta::ERR, err::EARG, 0});
        // complete() has put the status word in the result, but ibdev reports failure as -1.
        if (record.call == Call::ibdev) record.returned = -1;
    }
    // Every record holds the row's integers, whatever the call stored.
    record.arguments.resize(row.integers, 0);
    if (row.bytes == Bytes::delivered) {
        // arguments[1] is the count that ibrd() asked for. With a count of 10 and 14 bytes
        // delivered, 10 are kept; a negative count keeps none. This bounds the copy into the
        // caller's buffer.
        const long room = std::max(record.arguments[1], 0L);
        if (record.bytes.size() > static_cast<std::size_t>(room))
            record.bytes.resize(static_cast<std::size_t>(room));
    }
    threadStatus() = record.status;
    // Runs with mutex_ held, so an observer that made a call on this driver would lock a mutex its
    // thread already owns.
    if (observer_) observer_(record);
    return record;
}

int RecordedDriver::runRequired(CallRecord record, bool argumentsGiven) {
    const std::optional<CallRecord> done = run(std::move(record), argumentsGiven);
    return done ? done->returned : sta::ERR;
}

int RecordedDriver::ibdev(int boardIndex, int pad, int sad, int tmo, int eot, int eos) {
    return runRequired(asking(Call::ibdev, {boardIndex, pad, sad, tmo, eot, eos}), true);
}

int RecordedDriver::ibeos(int ud, int eos) {
    return runRequired(asking(Call::ibeos, {ud, eos}), true);
}

int RecordedDriver::ibtmo(int ud, int tmo) {
    return runRequired(asking(Call::ibtmo, {ud, tmo}), true);
}

int RecordedDriver::ibconfig(int ud, int option, int value) {
    return runRequired(asking(Call::ibconfig, {ud, option, value}), true);
}

int RecordedDriver::ibsic(int ud) {
    return runRequired(asking(Call::ibsic, {ud}), true);
}

int RecordedDriver::ibonl(int ud, int online) {
    return runRequired(asking(Call::ibonl, {ud, online}), true);
}

int RecordedDriver::ibwrt(int ud, const void* buffer, long count) {
    // A null buffer is accepted when there is nothing to send: count 0 goes to perform(), count 5
    // fails with EARG.
    const bool given = buffer != nullptr || count <= 0;
    std::string bytes;
    if (buffer != nullptr && count > 0)
        bytes.assign(static_cast<const char*>(buffer), static_cast<std::size_t>(count));
    return runRequired(asking(Call::ibwrt, {ud, count}, std::move(bytes)), given);
}

int RecordedDriver::ibrd(int ud, void* buffer, long count) {
    const std::optional<CallRecord> done =
        run(asking(Call::ibrd, {ud, count}), buffer != nullptr || count <= 0);
    if (!done) return sta::ERR;
    // The test also keeps a null buffer away from memcpy: it comes either with a count of 0 or
    // less, which leaves no bytes, or with a call that never reached perform().
    if (!done->bytes.empty()) std::memcpy(buffer, done->bytes.data(), done->bytes.size());
    return done->returned;
}

std::optional<int> RecordedDriver::ibln(int ud, int pad, int sad, short* listener) {
    const std::optional<CallRecord> done =
        run(asking(Call::ibln, {ud, pad, sad}), listener != nullptr);
    if (!done) return std::nullopt;
    // The flag follows the three integers asked, at index 3. It is reduced to 0 or 1, and on ERR
    // the caller's variable keeps its old value.
    if (listener != nullptr && !(done->status.ibsta & sta::ERR))
        *listener = static_cast<short>(stored(*done, 3) != 0);
    return done->returned;
}

std::optional<int> RecordedDriver::ibrsp(int ud, char* statusByte) {
    const std::optional<CallRecord> done = run(asking(Call::ibrsp, {ud}), statusByte != nullptr);
    if (!done) return std::nullopt;
    if (statusByte != nullptr && !(done->status.ibsta & sta::ERR))
        *statusByte = static_cast<char>(stored(*done, 1));
    return done->returned;
}

std::optional<int> RecordedDriver::ibclr(int ud) {
    const std::optional<CallRecord> done = run(asking(Call::ibclr, {ud}), true);
    if (!done) return std::nullopt;
    return done->returned;
}

std::optional<int> RecordedDriver::ibwait(int ud, int mask) {
    const std::optional<CallRecord> done = run(asking(Call::ibwait, {ud, mask}), true);
    if (!done) return std::nullopt;
    return done->returned;
}

int RecordedDriver::ibsta() const {
    return threadStatus().ibsta;
}

int RecordedDriver::iberr() const {
    return threadStatus().iberr;
}

// The count is the one perform() set; shortening the bytes in run() doesn't change it.
long RecordedDriver::ibcntl() const {
    return threadStatus().ibcntl;
}

}  // namespace gpib
