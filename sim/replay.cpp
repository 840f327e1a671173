#include "sim/replay.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <istream>
#include <thread>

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
           (request.call != Call::ibwrt || recorded.bytes == request.bytes);
}

// What a call asked: its name and arguments, with the bytes handed to ibwrt.
std::string requestText(const CallRecord& record) {
    std::string text(gpib::callName(record.call));
    text += '(';
    const std::vector<long> asked = askedArguments(record);
    for (std::size_t i = 0; i < asked.size(); ++i) {
        if (i > 0) text += ", ";
        if (i == 1 && gpib::callRow(record.call).bytes == gpib::Bytes::handed)
            text += text::quoteBytes(record.bytes) + ", ";
        text += std::to_string(asked[i]);
    }
    return text + ')';
}

}  // namespace

Recording readRecording(std::istream& in) {
    Recording recording;
    std::string line;
    for (std::size_t number = 1; std::getline(in, line); ++number) {
        if (line.empty() || line.front() == gpib::kTraceCommentMark) continue;
        std::optional<gpib::TracedCall> traced = gpib::parseTraceLine(line);
        if (!traced) {
            recording.error =
                text::translated(TEXT_NOOP("Replay", "line %1 is not a trace line: %2"),
                                 {std::to_string(number), text::quoteBytes(line)});
            return recording;
        }
        recording.calls.push_back({number, std::move(*traced)});
    }
    if (recording.calls.empty())
        recording.error = text::translated(TEXT_NOOP("Replay", "it holds no call"));
    return recording;
}

Recording readRecordingFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    Recording recording;
    if (!in)
        recording.error = text::translated(TEXT_NOOP("Replay", "it cannot be opened"));
    else
        recording = readRecording(in);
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

void Replay::perform(CallRecord& request) {
    const CallRecord* recorded = answer(request);
    if (recorded == nullptr) {
        complete(request, kDeparted);
        if (request.call == Call::ibdev) request.returned = -1;
        return;
    }
    // What the recorded call stored and read; an edited recording may hold more bytes than the
    // buffer, and only what fits is delivered.
    request.arguments = recorded->arguments;
    if (gpib::callRow(request.call).bytes == gpib::Bytes::delivered)
        request.bytes = recorded->bytes;
    request.status = recorded->status;
    request.returned = recorded->returned;
}

}  // namespace sim
