#include "sim/replay.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <istream>
#include <new>
#include <optional>
#include <string_view>
#include <system_error>
#include <thread>
#include <unordered_set>

#include "gpib/file_kind.h"
#include "gpib/press_timeout.h"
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

bool asksTheSame(const CallRecord& recorded, const CallRecord& request) {
    return recorded.call == request.call && askedArguments(recorded) == askedArguments(request) &&
           recorded.addresses == request.addresses &&
           (gpib::callRow(request.call).bytes != gpib::Bytes::handed ||
            recorded.bytes == request.bytes);
}

std::string askedText(const CallRecord& record) {
    return gpib::callText(record, gpib::CallTextPart::asked);
}

}  // namespace

namespace {

// The most of a line a refusal shows.
constexpr std::size_t kMostShown = 200;

// The longest a call of the panel takes: the press's timeout, and as long again for the driver's
// own work around it. A recording that says more is not one of the panel's.
constexpr long long kLongestCallMicroseconds =
    std::chrono::microseconds(2 * std::chrono::milliseconds(gpib::kPressTimeoutMs)).count();

std::string shownLine(std::string_view line) {
    if (line.size() <= kMostShown) return text::quoteBytes(line);
    return text::quoteBytes(line.substr(0, kMostShown)) + " (its first " +
           std::to_string(kMostShown) + " bytes)";
}

// A stretch of the recording's text, by place, which stays when the text is moved to grow.
struct Stretch {
    std::size_t at = 0;
    std::size_t length = 0;
};

}  // namespace

// Reads a recording in one pass, a large block at a time, into a text that is kept whole; checks
// each line as it comes, each distinct call's text once, and keeps where each call's line is.
class RecordingReader {
public:
    explicit RecordingReader(std::streambuf& in) : in_(in) {}

    // The calls read, up to a line that is refused, and why it is.
    Recording read() {
        Recording recording;
        recording.error = readLines();
        calls_.size_ = end_;
        recording.calls = std::move(calls_);
        return recording;
    }

private:
    // Why the recording cannot be replayed; empty when it can.
    std::string readLines() {
        std::size_t number = 0;
        for (std::optional<Stretch> stretch; (stretch = nextLine());) {
            ++number;
            const std::string_view line = textOf(*stretch);
            const auto where = [number] { return std::to_string(number); };
            if (line.size() > gpib::kLongestTraceLine) {
                return text::translated(
                    TEXT_NOOP("Replay",
                              "line %1 is longer than a trace line can be (%2 bytes): %3"),
                    {where(), std::to_string(gpib::kLongestTraceLine), shownLine(line)});
            }
            if (line.empty() || line.front() == gpib::kTraceCommentMark) continue;
            const std::optional<gpib::TraceLineHead> head = gpib::readTraceLineHead(line);
            if (!head ||
                !isCallText({stretch->at + head->callAt, stretch->length - head->callAt})) {
                return text::translated(TEXT_NOOP("Replay", "line %1 is not a trace line: %2"),
                                        {where(), shownLine(line)});
            }
            if (head->durationMicroseconds > kLongestCallMicroseconds) {
                return text::translated(
                    TEXT_NOOP("Replay",
                              "line %1 records a call of %2us, longer than any call of the panel "
                              "takes (%3us)"),
                    {where(), std::to_string(head->durationMicroseconds),
                     std::to_string(kLongestCallMicroseconds)});
            }
            calls_.lines_.push_back({stretch->at, stretch->length, number});
        }
        if (calls_.empty()) return text::translated(TEXT_NOOP("Replay", "it holds no call"));
        return {};
    }

    static constexpr std::size_t kBlock = 64 * 1024;
    // The most room made at first for what the input says it holds (a file's size); beyond it
    // the room grows as the input turns out to hold more.
    static constexpr std::size_t kMostRoomAtFirst = std::size_t{64} << 20;

    std::string_view textOf(Stretch stretch) const {
        return std::string_view(calls_.text_.get() + stretch.at, stretch.length);
    }

    // The next line, without its line feed; nullopt at the end of the input. A line longer than
    // the longest trace line is read no further than one byte past it.
    std::optional<Stretch> nextLine() {
        constexpr std::size_t kLongest = gpib::kLongestTraceLine;
        for (;;) {
            const std::string_view held = textOf({start_, end_ - start_});
            const std::size_t end = held.substr(0, kLongest + 1).find('\n');
            const std::size_t at = start_;
            if (end != std::string_view::npos) {
                start_ += end + 1;
                return Stretch{at, end};
            }
            if (held.size() > kLongest || (ended_ && !held.empty())) {
                start_ = end_;
                return Stretch{at, std::min(held.size(), kLongest + 1)};
            }
            if (ended_) return std::nullopt;
            readMore();
        }
    }

    // Reads as much as there is room for after what is held, making room first when there is
    // little: at first for all that the input says it holds, later twice as much as before.
    void readMore() {
        if (room_ - end_ < kBlock / 16) {
            const std::size_t first = std::min<std::size_t>(
                static_cast<std::size_t>(std::max<std::streamsize>(in_.in_avail(), 0)),
                kMostRoomAtFirst);
            const std::size_t larger = std::max(room_ == 0 ? first : 2 * room_, end_) + kBlock;
            std::unique_ptr<char[]> moved(new char[larger]);
            std::copy_n(calls_.text_.get(), end_, moved.get());
            calls_.text_ = std::move(moved);
            room_ = larger;
        }
        const std::streamsize got =
            in_.sgetn(calls_.text_.get() + end_, static_cast<std::streamsize>(room_ - end_));
        if (got > 0) end_ += static_cast<std::size_t>(got);
        ended_ = got <= 0;
    }

    // Whether the stretch is a call's text; a text met before is not checked again (the first
    // that is not ends the reading, so only ones that are stay known).
    bool isCallText(Stretch callText) {
        return !checked_.insert(callText).second || gpib::isCallText(textOf(callText));
    }

    // Stretches of the text by what they hold, wherever the text is.
    struct SameText {
        const std::unique_ptr<char[]>* text;
        std::string_view of(Stretch s) const { return {text->get() + s.at, s.length}; }
        std::size_t operator()(Stretch s) const noexcept {
            return std::hash<std::string_view>{}(of(s));
        }
        bool operator()(Stretch a, Stretch b) const noexcept { return of(a) == of(b); }
    };

    std::streambuf& in_;
    RecordedCalls calls_;
    std::size_t room_ = 0;   // how large the text is
    std::size_t start_ = 0;  // where the next line begins in the text
    std::size_t end_ = 0;    // the end of what was read into it
    bool ended_ = false;
    std::unordered_set<Stretch, SameText, SameText> checked_{0, SameText{&calls_.text_},
                                                             SameText{&calls_.text_}};
};

RecordedCall RecordedCalls::operator[](std::size_t index) const {
    const Line& line = lines_[index];
    // Each line kept was read whole as a call's line when the recording was read.
    return {line.number,
            gpib::parseTraceLine(std::string_view(text_.get() + line.at, line.length)).value()};
}

Recording readRecording(std::istream& in) {
    try {
        return RecordingReader(*in.rdbuf()).read();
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

Replay::Replay(RecordedCalls calls, bool realTime, DepartureReport onDeparture)
    : calls_(std::move(calls)), realTime_(realTime), onDeparture_(std::move(onDeparture)) {}

std::optional<CallRecord> Replay::answer(const CallRecord& request) {
    if (next_ == calls_.size()) {
        const std::size_t last = calls_.empty() ? 0 : calls_[calls_.size() - 1].line;
        onDeparture_(text::translated(
            TEXT_NOOP("Replay",
                      "replay departs after line %1, the recording's last call: recorded nothing "
                      "more; came %2"),
            {std::to_string(last), askedText(request)}));
        return std::nullopt;
    }
    RecordedCall recorded = calls_[next_];
    if (!asksTheSame(recorded.traced.record, request)) {
        onDeparture_(
            text::translated(TEXT_NOOP("Replay", "replay departs at line %1: recorded %2; came %3"),
                             {std::to_string(recorded.line), askedText(recorded.traced.record),
                              askedText(request)}));
        return std::nullopt;
    }
    ++next_;
    if (realTime_)
        std::this_thread::sleep_for(
            std::chrono::microseconds(recorded.traced.durationMicroseconds));
    return std::move(recorded.traced.record);
}

bool Replay::perform(CallRecord& request) {
    std::lock_guard lock(mutex_);
    std::optional<CallRecord> recorded = answer(request);
    if (!recorded) {
        complete(request, kDeparted);
        return true;
    }
    // What the recorded call stored and read; an edited recording may hold more bytes than the
    // buffer, and only what fits is delivered.
    request.arguments = std::move(recorded->arguments);
    request.results = std::move(recorded->results);
    if (gpib::callRow(request.call).bytes == gpib::Bytes::delivered)
        request.bytes = std::move(recorded->bytes);
    request.status = recorded->status;
    request.returned = recorded->returned;
    return true;
}

}  // namespace sim
