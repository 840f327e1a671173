#pragma once

#include <functional>
#include <mutex>

#include "gpib/call_record.h"
#include "gpib/driver.h"

namespace gpib {

// A driver that answers records itself (the bench, the replay, the tracing wrapper, the tests'):
// each record is handed to perform(), made whole (every integer of its row, no more bytes
// delivered than room was given for) and then handed to the observer. perform() may be called
// from several threads at once; it keeps its own state safe.
class RecordedDriver : public Driver {
public:
    using CallObserver = std::function<void(const CallRecord& record)>;
    // Gets every call's record as the call returns; it must not call this driver.
    void setCallObserver(CallObserver observer);

    bool call(CallRecord& record) final;
    void refused(const CallRecord& record) override;

protected:
    // Answers the call that `record` asks: sets its result and status, and what it stores and
    // delivers. False when the driver lacks the call: the caller is told so, and nothing is
    // recorded.
    virtual bool perform(CallRecord& record) = 0;

    // Sets a call's status, and its result to the status word as every call but ibdev and
    // ibfind returns (they return -1 when the status has ERR).
    static void complete(CallRecord& record, const CallStatus& status);

private:
    void observe(const CallRecord& record);

    std::mutex mutex_;
    CallObserver observer_;
};

}  // namespace gpib
