#include "gpib/trace_writer.h"

#include <cstdio>

#include "gpib/append_file.h"
#include "gpib/trace_line.h"

namespace gpib {

namespace {

long long microseconds(TraceWriter::Clock::duration duration) {
    return std::chrono::duration_cast<std::chrono::microseconds>(duration).count();
}

// The time as UTC, e.g. 2026-12-24 12:51:41 UTC.
std::string utcText(std::chrono::system_clock::time_point time) {
    using namespace std::chrono;
    const auto day = floor<days>(time);
    const year_month_day date(day);
    const hh_mm_ss clock(floor<seconds>(time - day));
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u %02ld:%02ld:%02lld UTC",
                  static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()), static_cast<long>(clock.hours().count()),
                  static_cast<long>(clock.minutes().count()),
                  static_cast<long long>(clock.seconds().count()));
    return text;
}

}  // namespace

TraceWriter::TraceWriter(std::ostream& out, std::string program, DriverName driverName)
    : out_(out),
      program_(std::move(program)),
      driverName_(std::move(driverName)),
      origin_(Clock::now()),
      startedAt_(std::chrono::system_clock::now()) {}

std::unique_ptr<TraceWriter> TraceWriter::toFile(const std::string& path, std::string program,
                                                 DriverName driverName, std::string& error) {
    std::unique_ptr<std::ofstream> file = openForAppending(path, error);
    if (!file) return nullptr;
    auto writer = std::make_unique<TraceWriter>(*file, std::move(program), std::move(driverName));
    writer->file_ = std::move(file);
    return writer;
}

std::string TraceWriter::firstLine() const {
    return std::string(1, kTraceCommentMark) + ' ' + program_ + " trace; driver: " + driverName_() +
           "; started " + utcText(startedAt_) +
           "; each line: number, start and duration in microseconds since then, thread, call";
}

void TraceWriter::write(const CallRecord& record, Clock::time_point started,
                        Clock::time_point ended) {
    std::lock_guard lock(mutex_);
    if (!begun_) {
        begun_ = true;
        out_ << firstLine() << '\n';
    }
    const auto thread = threadNumbers_.try_emplace(std::this_thread::get_id(),
                                                   static_cast<int>(threadNumbers_.size()) + 1);
    out_ << traceLine({nextSequence_++, microseconds(started - origin_),
                       microseconds(ended - started), thread.first->second, record})
         << '\n'
         << std::flush;
}

}  // namespace gpib
