#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <ostream>
#include <string>
#include <thread>

#include "gpib/call_record.h"

namespace gpib {

// Writes a trace: a first line naming the program, the driver and when the trace started, then
// one line per call (gpib/trace_line.h), each flushed as it is written, so that a crash loses
// nothing already written. Safe to call from several threads.
class TraceWriter {
public:
    using Clock = std::chrono::steady_clock;
    // Names the driver the calls went to; asked once, just before the first call's line, when
    // the driver has been loaded.
    using DriverName = std::function<std::string()>;

    // `program` is the program's name and version, as --version prints it.
    TraceWriter(std::ostream& out, std::string program, DriverName driverName);

    // A trace appended to the file at path, or nullptr with `error` saying why it cannot be.
    static std::unique_ptr<TraceWriter> toFile(const std::string& path, std::string program,
                                               DriverName driverName, std::string& error);

    // Writes the line of a call that ran from `started` to `ended`, on the calling thread.
    void write(const CallRecord& record, Clock::time_point started, Clock::time_point ended);

private:
    std::string firstLine() const;

    std::unique_ptr<std::ostream> file_;  // the file written to, when the trace owns it
    std::ostream& out_;
    const std::string program_;
    const DriverName driverName_;
    const Clock::time_point origin_;
    const std::chrono::system_clock::time_point startedAt_;
    std::mutex mutex_;
    bool begun_ = false;
    long nextSequence_ = 1;
    std::map<std::thread::id, int> threadNumbers_;
};

}  // namespace gpib
