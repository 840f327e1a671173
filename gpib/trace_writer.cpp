/*
 * Turns each finished call into one numbered line and appends it to a file or to standard error,
 * with a header ahead of the first. Both factories hand the AppendFile gapMark, which words the
 * places where lines were lost. One mutex covers the numbering, the thread numbers and the write
 * itself, so lines are handed over in the order of their numbers.
 */
#include "gpib/trace_writer.h"

#include <cstdio>

#include "text/translated.h"

namespace gpib {

namespace {

long long microseconds(TraceWriter::Clock::duration duration) {
    return std::chrono::duration_cast<std::chrono::microseconds>(duration).count();
}

// The time as UTC, e.g. 2026-12-24 12:51:41 UTC.
std::string utcText(std::chrono::system_clock::time_point time) {
    using namespace std::chrono;
    // Rounding down, not towards zero, keeps the time of day from going negative for a date before
    // 1970.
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

// The trace as a message about its writing names it.
std::string traceName() {
    return text::translated(TEXT_NOOP("Files", "the trace"));
}

// A comment line where lines were lost, which the trace's reader passes over; the numbers of the
// calls around it show which.
std::string gapMark(const AppendFile::Gap& gap) {
    // The mark has to begin a line to be known by its '#', so after a line cut short a line end
    // goes first. Three lost writes give "# 3 lines could not be written here: " and the reason.
    return std::string(gap.midLine ? "\n" : "") + kTraceCommentMark + ' ' +
           std::to_string(gap.writes) + (gap.writes == 1 ? " line" : " lines") +
           " could not be written here: " + gap.reason + '\n';
}

}  // namespace

// The steady clock gives the calls' offsets, which a change of the system's time cannot upset; the
// system clock only dates the header.
TraceWriter::TraceWriter(std::unique_ptr<AppendFile> file, std::string program,
                         DriverName driverName)
    : file_(std::move(file)),
      program_(std::move(program)),
      driverName_(std::move(driverName)),
      origin_(Clock::now()),
      startedAt_(std::chrono::system_clock::now()) {}

std::unique_ptr<TraceWriter> TraceWriter::toFile(const std::string& path, std::string program,
                                                 DriverName driverName, std::string& error) {
    std::unique_ptr<AppendFile> file = AppendFile::open(path, traceName(), gapMark, error);
    if (!file) return nullptr;
    return std::make_unique<TraceWriter>(std::move(file), std::move(program),
                                         std::move(driverName));
}

std::unique_ptr<TraceWriter> TraceWriter::toStandardError(std::string program,
                                                          DriverName driverName) {
    return std::make_unique<TraceWriter>(AppendFile::standardError(traceName(), gapMark),
                                         std::move(program), std::move(driverName));
}

// Runs with the mutex held, so driverName_ must not call back into this writer.
std::string TraceWriter::firstLine() const {
    return std::string(1, kTraceCommentMark) + ' ' + program_ + " trace; driver: " + driverName_() +
           "; started " + utcText(startedAt_) +
           "; each line: number, start and duration in microseconds since then, thread, call";
}

void TraceWriter::write(const CallRecord& record, Clock::time_point started,
                        Clock::time_point ended) {
    std::lock_guard lock(mutex_);
    std::string lines;
    const bool first = !begun_;
    if (first) lines = firstLine() + '\n';
    // The size is taken before the insertion: the first thread gets 1, the second 2, and one
    // already in the map keeps its number.
    const auto thread = threadNumbers_.try_emplace(std::this_thread::get_id(),
                                                   static_cast<int>(threadNumbers_.size()) + 1);
    // The number is used up even if the write fails, so lost calls leave a hole in the numbering.
    TracedCall traced{nextSequence_++, microseconds(started - origin_),
                      microseconds(ended - started), thread.first->second, record};
    // Cuts only the copy; the caller's record keeps all its bytes.
    if (traced.record.bytes.size() > kMostTracedBytes) traced.record.bytes.resize(kMostTracedBytes);
    lines += traceLine(traced) + '\n';
    // A first line that could not be written is written with the next call's.
    if (file_->write(lines) || !first) begun_ = true;
}

void TraceWriter::setFailureReport(AppendFile::FailureReport report) {
    std::lock_guard lock(mutex_);
    file_->setFailureReport(std::move(report));
}

bool TraceWriter::failed() const {
    std::lock_guard lock(mutex_);
    return file_->failed();
}

}  // namespace gpib
