#pragma once

#include <functional>
#include <mutex>
#include <optional>

#include "gpib/call_record.h"
#include "gpib/driver.h"

namespace gpib {

// A driver described by its calls' records. Each call of the boundary is built here once: its
// record is filled with what the call asks, handed to perform(), which answers it, and then to the
// observer; what perform answered reaches the caller's buffer and variables, and becomes the
// calling thread's status (shared by every such driver of the thread, as a real driver keeps it).
// Calls are carried out one at a time, from any thread.
//
// A call given no buffer or variable to fill while it has something to fill (a positive count and
// no buffer, no listener flag or status byte) fails with ERR and EARG without reaching perform().
class RecordedDriver : public Driver {
public:
    using CallObserver = std::function<void(const CallRecord& record)>;
    // Gets every call's record as the call returns; it must not call this driver.
    void setCallObserver(CallObserver observer);

    int ibdev(int boardIndex, int pad, int sad, int tmo, int eot, int eos) final;
    int ibeos(int ud, int eos) final;
    int ibtmo(int ud, int tmo) final;
    int ibconfig(int ud, int option, int value) final;
    int ibsic(int ud) final;
    int ibonl(int ud, int online) final;
    int ibwrt(int ud, const void* buffer, long count) final;
    int ibrd(int ud, void* buffer, long count) final;
    std::optional<int> ibln(int ud, int pad, int sad, short* listener) final;
    std::optional<int> ibrsp(int ud, char* statusByte) final;
    std::optional<int> ibclr(int ud) final;
    std::optional<int> ibwait(int ud, int mask) final;

    int ibsta() const final;
    int iberr() const final;
    long ibcntl() const final;

protected:
    // Answers the call that `record` asks (its call, the integers it is given and, for ibwrt, the
    // bytes handed over): sets its result and status, and appends what it stores (ibln's flag,
    // ibrsp's byte) and, for ibrd, the bytes delivered (at most the count asked for). False when
    // the driver lacks the optional call: the caller is told so, and nothing is recorded.
    virtual bool perform(CallRecord& record) = 0;

    // Sets a call's status, and its result to the status word as every call but ibdev returns.
    static void complete(CallRecord& record, const CallStatus& status);

private:
    // Answers and observes a record whose asked part is filled; the returned record is complete,
    // nullopt when the driver lacks the call.
    std::optional<CallRecord> run(CallRecord record, bool argumentsGiven);
    // The same for a call every driver has: its result.
    int runRequired(CallRecord record, bool argumentsGiven);

    std::mutex mutex_;
    CallObserver observer_;
};

}  // namespace gpib
