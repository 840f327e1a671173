/*
 * Turns a trace into a list of calls and then answers driver calls from it in order.
 * readRecordingFile() refuses unsuitable kinds of file before the lines are parsed, and the first
 * bad line ends the reading with `error` set. During a replay, perform() passes each request to
 * answer(), which compares it with the call at next_ and moves on only when they match. perform()
 * then copies the recorded outcome into the request, or fails it.
 */
#include "sim/replay.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <istream>
#include <new>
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
    // What a call stored follows what it asked, so cutting the tail drops it. The minimum keeps a
    // record with too few arguments short instead of padding it with zeros, which could make it
    // match by accident.
    asked.resize(std::min(asked.size(), gpib::callRow(record.call).asked));
    return asked;
}

// Bytes are compared for ibwrt alone, where they are part of the request; the bytes of ibrd are
// its result.
bool asksTheSame(const CallRecord& recorded, const CallRecord& request) {
    return recorded.call == request.call && askedArguments(recorded) == askedArguments(request) &&
           (request.call != Call::ibwrt || recorded.bytes == request.bytes);
}

// What a call asked: its name and arguments, with the bytes handed to ibwrt.
std::string requestText(const CallRecord& record) {
    std::string text(gpib::callName(record.call));
    text += '(';
    const std::vector<long> asked = askedArguments(record);
    for (std::size_t i = 0; i < asked.size(); ++i) {
        if (i > 0) text += ", ";
        // The buffer stands between the descriptor and the count: arguments 16 and 1 with the byte
        // A read as ibwrt(16, "A", 1).
        if (i == 1 && gpib::callRow(record.call).bytes == gpib::Bytes::handed)
            text += text::quoteBytes(record.bytes) + ", ";
        text += std::to_string(asked[i]);
    }
    return text + ')';
}

}  // namespace

namespace {

// The most of a line a refusal shows.
constexpr std::size_t kMostShown = 200;

// The longest a call of the panel takes: the press's 3000 ms timeout, and as long again for the
// driver's own work around it. A recording that says more is not one of the panel's.
constexpr long long kLongestCallMicroseconds = 6'000'000;

std::string shownLine(const std::string& line) {
    if (line.size() <= kMostShown) return text::quoteBytes(line);
    return text::quoteBytes(std::string_view(line).substr(0, kMostShown)) + " (its first " +
           std::to_string(kMostShown) + " bytes)";
}

// Reads the next line, without its line feed, into `line`; false at the end of the input. A line
// longer than `longest` is read no further than one byte past it.
bool readLine(std::streambuf& in, std::string& line, std::size_t longest) {
    line.clear();
    for (int c = in.sbumpc(); c != std::char_traits<char>::eof(); c = in.sbumpc()) {
        // An empty line returns true with `line` empty; false needs the end of the input with
        // nothing read. A last line without its line feed is therefore still delivered.
        if (c == '\n') return true;
        line.push_back(static_cast<char>(c));
        // A size of longest + 1 is how the caller recognises a line that is too long. The rest of
        // it is still unread, so the caller has to stop there.
        if (line.size() > longest) return true;
    }
    return !line.empty();
}

Recording readCalls(std::istream& in) {
    Recording recording;
    std::string line;
    // Skipped lines are counted too, so the number kept with a call is its line in the file.
    for (std::size_t number = 1; readLine(*in.rdbuf(), line, gpib::kLongestTraceLine); ++number) {
        const std::string where = std::to_string(number);
        // Tested before comments are skipped: the unread rest of an overlong comment would
        // otherwise be taken for the next line.
        if (line.size() > gpib::kLongestTraceLine) {
            recording.error = text::translated(
                TEXT_NOOP("Replay", "line %1 is longer than a trace line can be (%2 bytes): %3"),
                {where, std::to_string(gpib::kLongestTraceLine), shownLine(line)});
            return recording;
        }
        if (line.empty() || line.front() == gpib::kTraceCommentMark) continue;
        std::optional<gpib::TracedCall> traced = gpib::parseTraceLine(line);
        if (!traced) {
            recording.error = text::translated(
                TEXT_NOOP("Replay", "line %1 is not a trace line: %2"), {where, shownLine(line)});
            return recording;
        }
        // With realTime, answer() sleeps for this duration, so the limit also bounds how long one
        // replayed call can hold its caller. Exactly 6000000 is still accepted.
        if (traced->durationMicroseconds > kLongestCallMicroseconds) {
            recording.error = text::translated(
                TEXT_NOOP("Replay",
                          "line %1 records a call of %2us, longer than any call of the panel "
                          "takes (%3us)"),
                {where, std::to_string(traced->durationMicroseconds),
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
        // The calls read so far were freed when the exception left readCalls(), which leaves
        // memory to build this message.
        return {{},
                text::translated(
                    TEXT_NOOP("Replay", "it holds more calls than this program has memory for"))};
    }
}

Recording readRecordingFile(const std::string& path) {
    Recording recording;
    std::error_code error;
    const std::filesystem::file_type type = std::filesystem::status(path, error).type();
    // Devices are refused before opening, since reading one might never end. The error code is not
    // looked at: a path whose status cannot be read has none of these three types and goes on to
    // the open below.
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
    // The reasons set so far speak of "it"; the path is put in front of them here, once for all of
    // them.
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
    // Reached only on a match. If A and B are recorded and C comes first, C fails and a following
    // A is still answered.
    ++next_;
    if (realTime_)
        std::this_thread::sleep_for(
            std::chrono::microseconds(recorded.traced.durationMicroseconds));
    // The pointer stays valid as long as the Replay does, because calls_ is const.
    return &recorded.traced.record;
}

bool Replay::perform(CallRecord& request) {
    const CallRecord* recorded = answer(request);
    if (recorded == nullptr) {
        complete(request, kDeparted);
        // The result of ibdev is a descriptor and not ibsta, so its failure is -1. It is set after
        // complete() so that this value is the one that stays.
        if (request.call == Call::ibdev) request.returned = -1;
        return true;
    }
    // What the recorded call stored and read; an edited recording may hold more bytes than the
    // buffer, and only what fits is delivered.
    request.arguments = recorded->arguments;
    // For other calls the request keeps its own bytes; those of ibwrt have already been found
    // equal.
    if (gpib::callRow(request.call).bytes == gpib::Bytes::delivered)
        request.bytes = recorded->bytes;
    request.status = recorded->status;
    request.returned = recorded->returned;
    return true;
}

}  // namespace sim
