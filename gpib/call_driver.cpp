/*
 * Turns a call record into the matching driver call and writes the outcome into the same record.
 * The switch in call() picks the driver method and lends it the record's own bytes as buffer;
 * callDriver then reads the status and, by the call's row in kCalls, appends the stored integer or
 * trims the buffer.
 */
#include "gpib/call_driver.h"

#include <algorithm>
#include <optional>
#include <string>

namespace gpib {

namespace {

int argument(const CallRecord& record, std::size_t at) {
    // A record with too few arguments throws std::out_of_range here.
    return static_cast<int>(record.arguments.at(at));
}

// The result of the call, nullopt when the driver lacks it; the integer it stored goes to stored.
std::optional<int> call(Driver& driver, CallRecord& record, long& stored) {
    const auto a = [&record](std::size_t at) { return argument(record, at); };
    switch (record.call) {
        case Call::ibdev:
            return driver.ibdev(a(0), a(1), a(2), a(3), a(4), a(5));
        case Call::ibeos:
            return driver.ibeos(a(0), a(1));
        case Call::ibtmo:
            return driver.ibtmo(a(0), a(1));
        case Call::ibconfig:
            return driver.ibconfig(a(0), a(1), a(2));
        case Call::ibsic:
            return driver.ibsic(a(0));
        case Call::ibonl:
            return driver.ibonl(a(0), a(1));
        case Call::ibwrt:
            return driver.ibwrt(a(0), record.bytes.data(), record.arguments.at(1));
        case Call::ibrd: {
            // A negative count would become a huge size, so the buffer is then empty; the driver
            // still gets the count as asked.
            const long count = std::max(record.arguments.at(1), 0L);
            record.bytes.assign(static_cast<std::size_t>(count), '\0');
            return driver.ibrd(a(0), record.bytes.data(), record.arguments.at(1));
        }
        case Call::ibln: {
            short listener = 0;
            const std::optional<int> result = driver.ibln(a(0), a(1), a(2), &listener);
            stored = listener;
            return result;
        }
        case Call::ibrsp: {
            char statusByte = 0;
            const std::optional<int> result = driver.ibrsp(a(0), &statusByte);
            // Where char is signed, a byte of 0x80 would otherwise be stored as -128 instead of
            // 128.
            stored = static_cast<unsigned char>(statusByte);
            return result;
        }
        case Call::ibclr:
            return driver.ibclr(a(0));
        case Call::ibwait:
            return driver.ibwait(a(0), a(1));
    }
    return std::nullopt;
}

}  // namespace

bool callDriver(Driver& driver, CallRecord& record) {
    long stored = 0;
    const std::optional<int> result = call(driver, record, stored);
    if (!result) return false;
    record.returned = *result;
    record.status = {driver.ibsta(), driver.iberr(), driver.ibcntl()};
    // True for ibln (4 over 3) and ibrsp (2 over 1); the record must come in with only the asked
    // integers, or the stored one lands in the wrong place.
    const CallRow& row = callRow(record.call);
    if (row.integers > row.asked)
        record.arguments.push_back((record.status.ibsta & sta::ERR) != 0 ? 0 : stored);
    // With 100 bytes asked, an ibcntl of 7 keeps 7, 250 keeps 100 and -1 keeps none; without the
    // max, -1 would turn into a huge size and keep all 100.
    if (row.bytes == Bytes::delivered)
        record.bytes.resize(std::clamp<std::size_t>(
            static_cast<std::size_t>(std::max(record.status.ibcntl, 0L)), 0, record.bytes.size()));
    return true;
}

}  // namespace gpib
