#pragma once

#include <functional>
#include <iosfwd>
#include <mutex>
#include <string>
#include <vector>

#include "gpib/recorded_driver.h"
#include "gpib/trace_line.h"

namespace sim {

// One call of a recorded trace, with the number of the line it is on (1-based).
struct RecordedCall {
    std::size_t line = 0;
    gpib::TracedCall traced;
};

struct Recording {
    std::vector<RecordedCall> calls;
    std::string error;  // one line saying why the trace cannot be replayed; empty when it can
};

// The calls of a trace, in order. Lines that begin with the comment mark and empty lines are
// passed over (a file appended to by several runs holds each run's first line); any other line
// that is not a call's line makes the trace one that cannot be replayed.
Recording readRecording(std::istream& in);
Recording readRecordingFile(const std::string& path);

// A driver that answers as a recorded trace did. A call that asks what the next recorded call
// asked (the same call, arguments and bytes written) gets what that one got: its result, status,
// the bytes read and what it stored (ibln's flag, ibrsp's byte). Any other call, and every call
// after the recording's last, fails with ERR and EDVR, moving nothing, and the recording stays
// where it was; the departure is reported in one line naming the recorded line. Safe to call from
// several threads; the status is kept per thread.
class Replay : public gpib::RecordedDriver {
public:
    using DepartureReport = std::function<void(const std::string& line)>;

    // With realTime each call takes the duration recorded for it.
    Replay(std::vector<RecordedCall> calls, bool realTime, DepartureReport onDeparture);

protected:
    bool perform(gpib::CallRecord& request) override;

private:
    // The recorded call that answers this request, or nullptr when the request departs.
    const gpib::CallRecord* answer(const gpib::CallRecord& request);

    const std::vector<RecordedCall> calls_;
    const bool realTime_;
    const DepartureReport onDeparture_;
    std::mutex mutex_;
    std::size_t next_ = 0;  // guarded by mutex_
};

}  // namespace sim
