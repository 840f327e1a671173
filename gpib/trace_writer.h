#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "gpib/append_file.h"
#include "gpib/call_record.h"
#include "gpib/trace_line.h"

namespace gpib {

// Writes a trace: a first line naming the program, the driver and when the trace started, then
// one line per call (gpib/trace_line.h), each handed to the system as it is written, so that a
// crash loses nothing already written. A write that fails is said (AppendFile); the line of the
// next call that can be written is preceded by a comment line saying how many were lost there.
// Safe to call from several threads.
class TraceWriter {
public:
    using Clock = std::chrono::steady_clock;
    // Names the driver the calls went to; asked once, just before the first call's line, when
    // the driver has been loaded.
    using DriverName = std::function<std::string()>;

    // `program` is the program's name and version, as --version prints it.
    TraceWriter(std::unique_ptr<AppendFile> file, std::string program, DriverName driverName);

    // A trace appended to the file at path, or nullptr with `error` saying why it cannot be.
    static std::unique_ptr<TraceWriter> toFile(const std::string& path, std::string program,
                                               DriverName driverName, std::string& error);
    // A trace on standard error.
    static std::unique_ptr<TraceWriter> toStandardError(std::string program, DriverName driverName);

    // Writes the line of a call that ran from `started` to `ended`, on the calling thread. A call
    // that moved more than kMostTracedBytes shows its first kMostTracedBytes.
    void write(const CallRecord& record, Clock::time_point started, Clock::time_point ended);

    // Says the first failed write (AppendFile::setFailureReport).
    void setFailureReport(AppendFile::FailureReport report);
    // Whether a line could not be written.
    bool failed() const;

private:
    std::string firstLine() const;

    const std::unique_ptr<AppendFile> file_;
    const std::string program_;
    const DriverName driverName_;
    const Clock::time_point origin_;
    const std::chrono::system_clock::time_point startedAt_;
    mutable std::mutex mutex_;
    bool begun_ = false;
    long nextSequence_ = 1;
    std::map<std::thread::id, int> threadNumbers_;
};

}  // namespace gpib
