#include "sim/replay.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <istream>
#include <memory>
#include <new>
#include <optional>
#include <string_view>
#include <system_error>
#include <thread>

#include "gpib/file_kind.h"
#include "text/quote_bytes.h"
#include "text/translated.h"

namespace sim {

namespace {

using gpib::Call;
using gpib::CallRecord;
using gpib::CallStatus;

constexpr CallStatus kDeparted{gpib::sta::ERR, gpib::err::EDVR, 0};

// The arguments a call is asked with, without what it stores.
std::vector<long> askedArguments(const CallRecord& record) {
    std::vector<long> asked = record.arguments;
    asked.resize(std::min(asked.size(), gpib::callRow(record.call).asked));
    return asked;
}

bool asksTheSame(const CallRecord& recorded, const CallRecord& request) {
    return recorded.call == request.call && askedArguments(recorded) == askedArguments(request) &&
           recorded.addresses == request.addresses &&
           (gpib::callRow(request.call).bytes != gpib::Bytes::handed ||
            recorded.bytes == request.bytes);
}

using gpib::requestText;

}  // namespace

namespace {

// The most of a line a refusal shows.
constexpr std::size_t kMostShown = 200;

// The longest a call of the panel takes: the press's 3000 ms timeout, and as long again for the
// driver's own work around it. A recording that says more is not one of the panel's.
constexpr long long kLongestCallMicroseconds = 6'000'000;

std::string shownLine(std::string_view line) {
    if (line.size() <= kMostShown) return text::quoteBytes(line);
    return text::quoteBytes(line.substr(0, kMostShown)) + " (its first " +
           std::to_string(kMostShown) + " bytes)";
}

// The lines of a stream, without their line feeds, read a large block at a time straight into a
// buffer of its own. A line longer than `longest` is read no further than one byte past it.
class LineReader {
public:
    LineReader(std::streambuf& in, std::size_t longest) : in_(in), longest_(longest) {}

    // The next line, valid until the next call; nullopt at the end of the input.
    std::optional<std::string_view> next() {
        for (;;) {
            const std::string_view held(buffer_.get() + start_, end_ - start_);
            const std::size_t end = held.substr(0, longest_ + 1).find('\n');
            if (end != std::string_view::npos) {
                start_ += end + 1;
                return held.substr(0, end);
            }
            if (held.size() > longest_ || (ended_ && !held.empty())) {
                start_ = end_;
                return held.substr(0, longest_ + 1);
            }
            if (ended_) return std::nullopt;
            readMore();
        }
    }

private:
    static constexpr std::size_t kBlock = 64 * 1024;

    // Moves the part of a line that is left to the buffer's front and reads the next block after
    // it, making the buffer larger only for a line longer than it.
    void readMore() {
        const std::size_t left = end_ - start_;
        if (capacity_ - left < kBlock) {
            const std::size_t larger = std::max(2 * capacity_, left + kBlock);
            std::unique_ptr<char[]> moved(new char[larger]);
            std::copy_n(buffer_.get() + start_, left, moved.get());
            buffer_ = std::move(moved);
            capacity_ = larger;
        } else if (start_ > 0) {
            std::memmove(buffer_.get(), buffer_.get() + start_, left);
        }
        start_ = 0;
        end_ = left;
        const std::streamsize got = in_.sgetn(buffer_.get() + end_, kBlock);
        if (got > 0) end_ += static_cast<std::size_t>(got);
        ended_ = got <= 0;
    }

    std::streambuf& in_;
    const std::size_t longest_;
    std::unique_ptr<char[]> buffer_;
    std::size_t capacity_ = 0;
    std::size_t start_ = 0;
    std::size_t end_ = 0;
    bool ended_ = false;
};

Recording readCalls(std::istream& in) {
    Recording recording;
    LineReader lines(*in.rdbuf(), gpib::kLongestTraceLine);
    std::size_t number = 0;
    for (std::optional<std::string_view> line; (line = lines.next());) {
        ++number;
        const auto where = [number] { return std::to_string(number); };
        if (line->size() > gpib::kLongestTraceLine) {
            recording.error = text::translated(
                TEXT_NOOP("Replay", "line %1 is longer than a trace line can be (%2 bytes): %3"),
                {where(), std::to_string(gpib::kLongestTraceLine), shownLine(*line)});
            return recording;
        }
        if (line->empty() || line->front() == gpib::kTraceCommentMark) continue;
        std::optional<gpib::TracedCall> traced = gpib::parseTraceLine(*line);
        if (!traced) {
            recording.error =
                text::translated(TEXT_NOOP("Replay", "line %1 is not a trace line: %2"),
                                 {where(), shownLine(*line)});
            return recording;
        }
        if (traced->durationMicroseconds > kLongestCallMicroseconds) {
            recording.error = text::translated(
                TEXT_NOOP("Replay",
                          "line %1 records a call of %2us, longer than any call of the panel "
                          "takes (%3us)"),
                {where(), std::to_string(traced->durationMicroseconds),
                 std::to_string(kLongestCallMicroseconds)});
            return recording;
        }
        recording.calls.push_back({number, std::move(*traced)});
    }
    if (recording.calls.empty())
        recording.error = text::translated(TEXT_NOOP("Replay", "it holds no call"));
    return recording;
}

}  // namespace

Recording readRecording(std::istream& in) {
    try {
        return readCalls(in);
    } catch (const std::bad_alloc&) {
        return {{},
                text::translated(
                    TEXT_NOOP("Replay", "it holds more calls than this program has memory for"))};
    }
}

Recording readRecordingFile(const std::string& path) {
    Recording recording;
    std::error_code error;
    const std::filesystem::file_type type = std::filesystem::status(path, error).type();
    if (type == std::filesystem::file_type::directory ||
        type == std::filesystem::file_type::character ||
        type == std::filesystem::file_type::block) {
        recording.error = text::translated(TEXT_NOOP("Replay", "it is %1, not a recording"),
                                           {gpib::fileKind(type)});
    } else {
        std::ifstream in(path, std::ios::binary);
        if (!in)
            recording.error = text::translated(TEXT_NOOP("Replay", "it cannot be opened"));
        else
            recording = readRecording(in);
    }
    if (!recording.error.empty())
        recording.error = text::translated(TEXT_NOOP("Replay", "cannot replay %1: %2"),
                                           {text::quoteBytes(path), recording.error});
    return recording;
}

Replay::Replay(std::vector<RecordedCall> calls, bool realTime, DepartureReport onDeparture)
    : calls_(std::move(calls)), realTime_(realTime), onDeparture_(std::move(onDeparture)) {}

const CallRecord* Replay::answer(const CallRecord& request) {
    if (next_ == calls_.size()) {
        const std::size_t last = calls_.empty() ? 0 : calls_.back().line;
        onDeparture_(text::translated(
            TEXT_NOOP("Replay",
                      "replay departs after line %1, the recording's last call: recorded nothing "
                      "more; came %2"),
            {std::to_string(last), requestText(request)}));
        return nullptr;
    }
    const RecordedCall& recorded = calls_[next_];
    if (!asksTheSame(recorded.traced.record, request)) {
        onDeparture_(
            text::translated(TEXT_NOOP("Replay", "replay departs at line %1: recorded %2; came %3"),
                             {std::to_string(recorded.line), requestText(recorded.traced.record),
                              requestText(request)}));
        return nullptr;
    }
    ++next_;
    if (realTime_)
        std::this_thread::sleep_for(
            std::chrono::microseconds(recorded.traced.durationMicroseconds));
    return &recorded.traced.record;
}

bool Replay::perform(CallRecord& request) {
    std::lock_guard lock(mutex_);
    const CallRecord* recorded = answer(request);
    if (recorded == nullptr) {
        complete(request, kDeparted);
        return true;
    }
    // What the recorded call stored and read; an edited recording may hold more bytes than the
    // buffer, and only what fits is delivered.
    request.arguments = recorded->arguments;
    request.results = recorded->results;
    if (gpib::callRow(request.call).bytes == gpib::Bytes::delivered)
        request.bytes = recorded->bytes;
    request.status = recorded->status;
    request.returned = recorded->returned;
    return true;
}

}  // namespace sim
