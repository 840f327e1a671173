#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <mutex>
#include <optional>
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

// The calls of a recording, in order, each kept as the text of its line, which was checked whole
// when the recording was read, and made a record only when it is asked for.
class RecordedCalls {
public:
    std::size_t size() const { return lines_.size(); }
    bool empty() const { return lines_.empty(); }
    RecordedCall operator[](std::size_t index) const;

private:
    friend class RecordingReader;

    struct Line {
        std::size_t at = 0;  // where the line begins in text_
        std::size_t length = 0;
        std::size_t number = 0;
    };

    std::unique_ptr<char[]> text_;  // the recording as it was read, and room after it
    std::size_t size_ = 0;          // how much of text_ was read
    std::vector<Line> lines_;
};

struct Recording {
    RecordedCalls calls;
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
    Replay(RecordedCalls calls, bool realTime, DepartureReport onDeparture);

protected:
    bool perform(gpib::CallRecord& request) override;

private:
    // The recorded call that answers this request, or nullopt when the request departs.
    std::optional<gpib::CallRecord> answer(const gpib::CallRecord& request);

    const RecordedCalls calls_;
    const bool realTime_;
    const DepartureReport onDeparture_;
    std::mutex mutex_;
    std::size_t next_ = 0;  // guarded by mutex_
};

}  // namespace sim
