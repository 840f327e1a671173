// A recorded trace replayed: each call as recorded gets what it got then; one that departs, or
// comes after the recording's end, fails and is reported with the recorded line it departs at.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <functional>
#include <istream>
#include <limits>
#include <memory>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "gpib/driver.h"
#include "gpib/trace_line.h"
#include "sim/replay.h"
#include "text/quote_bytes.h"

namespace {

namespace sta = gpib::sta;
namespace err = gpib::err;

// A recording as a trace file holds it: the first line, then the calls from line 2.
constexpr const char* kTrace =
    "# zaq415xdp926 0.2.0 trace; driver: /opt/libgpib.so.0; started 2026-12-24 12:00:00 UTC\n"
    "1 t=10us d=4us thread=1 ibdev(0, 2, 0, 11, 1, 2061) = 17 ibsta=0x0100 iberr=0 ibcntl=0\n"
    "2 t=20us d=4us thread=1 ibwrt(17, \":INPUT? BYTE0\", 13) = 256 ibsta=0x0100 iberr=0 "
    "ibcntl=13\n"
    "3 t=30us d=4us thread=1 ibrd(17, \"IN0\\r\\n\", 100) = 8448 ibsta=0x2100 iberr=0 ibcntl=5\n"
    "4 t=40us d=4us thread=1 ibln(0, 2, 0, 1) = 304 ibsta=0x0130 iberr=0 ibcntl=0\n";

// Parses a trace held in memory. The numbers in errors and departures count the lines of this text
// from 1, skipped ones included, so a test can work them out from its own string.
sim::Recording recording(const std::string& text) {
    std::istringstream in(text);
    return sim::readRecording(in);
}

// The replay of kTrace, with the departures it reports.
class Replaying : public testing::Test {
protected:
    // Filled by the callback that replayOf hands to the replay, one string for each departing
    // call. playRecorded expects it to be empty, so a test that provoked a departure clears it
    // before playing recorded calls again.
    std::vector<std::string> departures;

    // The callback captures this fixture, so the replay must not outlive it; the tests keep theirs
    // in locals. Only the calls are passed on and a reading error is not looked at, so the trace
    // given here has to be a readable one.
    std::unique_ptr<sim::Replay> replayOf(const std::string& trace, bool realTime = false) {
        return std::make_unique<sim::Replay>(
            recording(trace).calls, realTime,
            [this](const std::string& line) { departures.push_back(line); });
    }

    // Makes the first `count` recorded calls as recorded, checking what each gets.
    void playRecorded(gpib::Driver& replay, int count) {
        // The steps add up: a count of 2 makes ibdev and then ibwrt. They start at the recording's
        // first call, so the replay handed in must still stand there.
        if (count >= 1) {
            EXPECT_EQ(replay.ibdev(0, 2, 0, 11, 1, 2061), 17);
        }
        if (count >= 2) {
            // The trace writes a result in decimal and ibsta in hexadecimal, so the recorded 256
            // and the 0x0100 expected here are the same number. Likewise 8448 is 0x2100 and 304 is
            // 0x0130.
            EXPECT_EQ(replay.ibwrt(17, ":INPUT? BYTE0", 13), 0x0100);
        }
        if (count >= 3) {
            char buffer[100];
            EXPECT_EQ(replay.ibrd(17, buffer, 100), 0x2100);
            EXPECT_EQ(replay.ibcntl(), 5);
            // Compared by length because the buffer starts uninitialised and the recorded reply
            // has no closing zero: I, N, 0, CR and LF are the five bytes that ibcntl counts.
            EXPECT_EQ(std::string(buffer, 5), "IN0\r\n");
        }
        if (count >= 4) {
            // Starts at 0 so that the 1 can only come from the replay, which stores the last
            // number in the parentheses of the recorded ibln line.
            short listener = 0;
            EXPECT_EQ(replay.ibln(0, 2, 0, &listener), 0x0130);
            EXPECT_EQ(listener, 1);
        }
        // None of the calls made so far may have departed, and nothing may be left over from an
        // earlier call either.
        EXPECT_EQ(departures, std::vector<std::string>{});
    }
};

TEST_F(Replaying, AnswersEachCallAsRecorded) {
    const auto replay = replayOf(kTrace);
    playRecorded(*replay, 4);
    // ibln was the last call played, so its status is the one that stays readable.
    EXPECT_EQ(replay->ibsta(), 0x0130);
    EXPECT_EQ(replay->iberr(), 0);
}

TEST_F(Replaying, ADepartingCallFailsAndNamesTheLineItDepartsAt) {
    const struct {
        const char* name;
        int played;  // recorded calls made before the departing one
        std::function<int(gpib::Driver&)> depart;
        // ibdev returns a descriptor and so fails with -1, while the other calls return their
        // status, which is ERR alone.
        int failed;  // what the departing call returns
        std::string reported;
    } table[] = {
        {"another call", 0, [](gpib::Driver& d) { return d.ibsic(0); }, sta::ERR,
         "replay departs at line 2: recorded ibdev(0, 2, 0, 11, 1, 2061); came ibsic(0)"},
        {"another address", 0, [](gpib::Driver& d) { return d.ibdev(0, 3, 0, 11, 1, 2061); }, -1,
         "replay departs at line 2: recorded ibdev(0, 2, 0, 11, 1, 2061); came "
         "ibdev(0, 3, 0, 11, 1, 2061)"},
        {"other bytes", 1, [](gpib::Driver& d) { return d.ibwrt(17, ":INPUT? BYTE1", 13); },
         sta::ERR,
         "replay departs at line 3: recorded ibwrt(17, \":INPUT? BYTE0\", 13); came "
         "ibwrt(17, \":INPUT? BYTE1\", 13)"},
        {"another count", 2,
         [](gpib::Driver& d) {
             // The bytes fit; what departs is the count, 10 where 100 was recorded. The report
             // leaves out the recorded reply, since that is what the call delivered and not what
             // it asked.
             char buffer[10];
             return d.ibrd(17, buffer, 10);
         },
         sta::ERR, "replay departs at line 4: recorded ibrd(17, 100); came ibrd(17, 10)"},
        {"another listener address", 3,
         [](gpib::Driver& d) {
             short listener = 0;
             // ibln's status comes wrapped, unlike that of ibrd or ibwrt, and is unwrapped to give
             // the int that depart returns. The report shows three arguments because the stored
             // listener value is a result.
             return *d.ibln(0, 3, 0, &listener);
         },
         sta::ERR, "replay departs at line 5: recorded ibln(0, 2, 0); came ibln(0, 3, 0)"},
        {"past the end", 4, [](gpib::Driver& d) { return d.ibonl(17, 0); }, sta::ERR,
         "replay departs after line 5, the recording's last call: recorded nothing more; came "
         "ibonl(17, 0)"},
    };
    for (const auto& c : table) {
        SCOPED_TRACE(c.name);
        // The case before left its report here, and playRecorded would take it for a departure of
        // its own.
        departures.clear();
        // A new replay for each case, so that the number of calls played alone decides which line
        // is expected next.
        const auto replay = replayOf(kTrace);
        playRecorded(*replay, c.played);
        EXPECT_EQ(c.depart(*replay), c.failed);
        // The status is the same for every case, also for the ibdev that returned -1: the error is
        // found in iberr, not in the returned value.
        EXPECT_EQ(replay->ibsta(), sta::ERR);
        EXPECT_EQ(replay->iberr(), err::EDVR);
        EXPECT_EQ(replay->ibcntl(), 0);
        // Compared as a whole list, so a second report for the same call would fail as well.
        EXPECT_EQ(departures, std::vector<std::string>{c.reported});
    }
}

// A departing call leaves the recording where it was: the call it expected still gets its answer.
TEST_F(Replaying, GoesOnFromWhereACallDeparted) {
    const auto replay = replayOf(kTrace);
    EXPECT_EQ(replay->ibsic(0), sta::ERR);
    // The report of the ibsic is expected here and checked elsewhere; left in place it would fail
    // the empty check in playRecorded.
    departures.clear();
    playRecorded(*replay, 4);
}

TEST_F(Replaying, WithRealTimeEachCallTakesItsRecordedDuration) {
    const auto replay =
        replayOf("1 t=0us d=30000us thread=1 ibsic(0) = 304 ibsta=0x0130 iberr=0 ibcntl=0\n", true);
    // Taken after the replay is built, so reading the trace does not count towards the 30000 us,
    // which are the 30 ms expected below.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(replay->ibsic(0), 0x0130);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(30));
}

// A call's text met again on a later line, with other arguments on other lines: each line gets
// what its own line recorded, and a departure names the line it departs at.
TEST_F(Replaying, EachCallGetsWhatItsOwnLineRecorded) {
    const auto replay = replayOf(
        "1 t=1us d=1us thread=1 ibrd(17, \"A\", 100) = 8448 ibsta=0x2100 iberr=0 ibcntl=1\n"
        "2 t=2us d=1us thread=1 ibrd(17, \"A\", 100) = 8448 ibsta=0x2100 iberr=0 ibcntl=1\n"
        "3 t=3us d=1us thread=1 ibrd(17, \"BC\", 100) = 8448 ibsta=0x2100 iberr=0 ibcntl=2\n"
        "4 t=4us d=1us thread=1 ibrd(17, \"D\", 10) = 8448 ibsta=0x2100 iberr=0 ibcntl=1\n");
    const struct {
        int count;  // what the read asks for
        std::string got;
    } reads[] = {{100, "A"}, {100, "A"}, {100, "BC"}, {10, "D"}};
    for (const auto& r : reads) {
        if (r.count == 10) {
            char buffer[100];
            EXPECT_EQ(replay->ibrd(17, buffer, 100), sta::ERR);
            EXPECT_EQ(departures, std::vector<std::string>{"replay departs at line 4: recorded "
                                                           "ibrd(17, 10); came ibrd(17, 100)"});
        }
        char buffer[100];
        EXPECT_EQ(replay->ibrd(17, buffer, r.count), 0x2100);
        EXPECT_EQ(std::string(buffer, static_cast<std::size_t>(replay->ibcntl())), r.got);
    }
}

TEST(Recording, HoldsTheCallsWithTheirLinesAndRefusesALineThatIsNoCall) {
    const sim::Recording read = recording(std::string(kTrace) + "\n# a second run\n" +
                                          "1 t=1us d=1us thread=1 ibsic(0) = 304 ibsta=0x0130 "
                                          "iberr=0 ibcntl=0\n");
    EXPECT_EQ(read.error, "");
    std::vector<std::size_t> lines;
    for (std::size_t i = 0; i < read.calls.size(); ++i) lines.push_back(read.calls[i].line);
    EXPECT_EQ(lines, (std::vector<std::size_t>{2, 3, 4, 5, 8}));

    const struct {
        std::string text;
        std::string error;
    } refused[] = {
        {"", "it holds no call"},
        {"# only a first line\n", "it holds no call"},
        {std::string(kTrace) + "ibsic(0) = 304 ibsta=0x0130 iberr=0 ibcntl=0\n",
         "line 6 is not a trace line: \"ibsic(0) = 304 ibsta=0x0130 iberr=0 ibcntl=0\""},
        {"1 t=1us d=1us thread=1 ibsic(0) = 304 ibsta=0x0130 iberr=0 ibcntl=0\r\n",
         "line 1 is not a trace line: \"1 t=1us d=1us thread=1 ibsic(0) = 304 ibsta=0x0130 "
         "iberr=0 ibcntl=0\\r\""},
    };
    for (const auto& c : refused) EXPECT_EQ(recording(c.text).error, c.error) << c.text;
    // Many lines, far more than the reader takes in at once, each read whole.
    std::string many;
    constexpr std::size_t kMany = 20000;
    for (std::size_t i = 1; i <= kMany; ++i)
        many += std::to_string(i) + " t=" + std::to_string(i) +
                "us d=1us thread=1 ibsic(0) = 304 ibsta=0x0130 iberr=0 ibcntl=0\n";
    const sim::Recording manyRead = recording(many);
    ASSERT_EQ(manyRead.calls.size(), kMany) << manyRead.error;
    for (std::size_t i = 0; i < kMany; ++i) {
        ASSERT_EQ(manyRead.calls[i].line, i + 1);
        ASSERT_EQ(manyRead.calls[i].traced.startMicroseconds, static_cast<long long>(i + 1));
    }

    const std::string missing = testing::TempDir() + "no/such/trace";
    EXPECT_EQ(sim::readRecordingFile(missing).error,
              "cannot replay " + text::quoteBytes(missing) + ": it cannot be opened");
}

// Every line is checked when the recording is read, however far in it is and however often its
// call's text came before it.
TEST(Recording, RefusesABadLineFarIn) {
    const std::string call = "ibsic(0) = 304 ibsta=0x0130 iberr=0 ibcntl=0";
    std::string many;
    constexpr std::size_t kMany = 20000;
    for (std::size_t i = 1; i <= kMany; ++i)
        many += std::to_string(i) + " t=" + std::to_string(i) + "us d=1us thread=1 " + call + "\n";
    ASSERT_EQ(recording(many).error, "");
    const struct {
        std::string line;
        std::string error;
    } refused[] = {
        // The call's text like those before it but for one field.
        {"1 t=1us d=1us thread=1 ibsic(0) = 304 ibsta=0x130 iberr=0 ibcntl=0",
         "line 20001 is not a trace line: \"1 t=1us d=1us thread=1 ibsic(0) = 304 ibsta=0x130 "
         "iberr=0 ibcntl=0\""},
        {"1 t=1us d=1us thread=1 " + call + " ",
         "line 20001 is not a trace line: \"1 t=1us d=1us thread=1 " + call + " \""},
        // The call's text as before, the fields before it not.
        {"1 t=01us d=1us thread=1 " + call,
         "line 20001 is not a trace line: \"1 t=01us d=1us thread=1 " + call + "\""},
        {"1 t=1us d=6000001us thread=1 " + call,
         "line 20001 records a call of 6000001us, longer than any call of the panel takes "
         "(6000000us)"},
    };
    for (const auto& c : refused)
        EXPECT_EQ(recording(many + c.line + "\n" + many).error, c.error) << c.line;
}

// Input that never ends: the same byte for ever.
class EndlessBytes : public std::streambuf {
public:
    explicit EndlessBytes(char byte) { buffer_.fill(byte); }

protected:
    // Called whenever the 4096 bytes are used up. It offers the same buffer again and never
    // returns the end-of-file value, so a reader that looks for a newline or the end would not
    // come back.
    int_type underflow() override {
        setg(buffer_.data(), buffer_.data(), buffer_.data() + buffer_.size());
        // to_int_type keeps a byte such as 0xFF apart from the end-of-file value, which a plain
        // signed char could equal.
        return traits_type::to_int_type(buffer_[0]);
    }

private:
    std::array<char, 4096> buffer_{};
};

// A recording from outside is read within bounds: a line is read no further than the longest a
// trace can hold, a refusal shows at most 200 bytes of it, and a duration no press can take is
// refused.
TEST(Recording, IsReadWithinBounds) {
    const std::string call =
        "1 t=1us d=1us thread=1 ibsic(0) = 304 ibsta=0x0130 iberr=0 ibcntl=0\n";
    const std::string first200 = text::quoteBytes(std::string(200, 'x')) + " (its first 200 bytes)";
    {
        EndlessBytes endless('x');
        std::istream in(&endless);
        const sim::Recording read = sim::readRecording(in);
        EXPECT_EQ(read.error, "line 1 is longer than a trace line can be (" +
                                  std::to_string(gpib::kLongestTraceLine) + " bytes): " + first200);
    }
    const struct {
        std::string text;
        std::string error;
    } refused[] = {
        {call + std::string(gpib::kLongestTraceLine + 1, 'x') + "\n" + call,
         "line 2 is longer than a trace line can be (" + std::to_string(gpib::kLongestTraceLine) +
             " bytes): " + first200},
        {call + std::string(5000, 'x') + "\n", "line 2 is not a trace line: " + first200},
        {call + std::string(gpib::kLongestTraceLine, 'x') + "\n" + call,
         "line 2 is not a trace line: " + first200},
        {call + std::string(gpib::kLongestTraceLine, 'x'),
         "line 2 is not a trace line: " + first200},
        {"1 t=1us d=9223372036854775807us thread=1 ibsic(0) = 304 ibsta=0x0130 iberr=0 ibcntl=0\n",
         "line 1 records a call of 9223372036854775807us, longer than any call of the panel takes "
         "(6000000us)"},
        {"1 t=1us d=6000001us thread=1 ibsic(0) = 304 ibsta=0x0130 iberr=0 ibcntl=0\n",
         "line 1 records a call of 6000001us, longer than any call of the panel takes (6000000us)"},
    };
    for (const auto& c : refused) EXPECT_EQ(recording(c.text).error, c.error);
    // The longest line a trace can hold is read.
    const std::string longest(gpib::kMostTracedBytes, '\xFF');
    // A long is as wide as the system makes it (32 bits on Windows).
    constexpr long kLongest = std::numeric_limits<long>::max();
    const std::string line = gpib::traceLine({kLongest,
                                              9223372036854775807,
                                              6000000,
                                              2147483647,
                                              {gpib::Call::ibrd,
                                               {-2147483647, kLongest},
                                               longest,
                                               -2147483647,
                                               {-2147483647, -2147483647, -kLongest}}});
    EXPECT_LE(line.size(), gpib::kLongestTraceLine);
    EXPECT_EQ(recording(line + "\n").error, "");
}

TEST(Recording, AFolderOrADeviceIsNotARecording) {
    const std::string folder = testing::TempDir();
    // The kind of the path is told apart before its content matters: a folder gets its own message
    // instead of the one for a path that cannot be opened.
    EXPECT_EQ(sim::readRecordingFile(folder).error,
              "cannot replay " + text::quoteBytes(folder) + ": it is a folder, not a recording");
#ifndef _WIN32  // a device by its POSIX path
    EXPECT_EQ(sim::readRecordingFile("/dev/zero").error,
              "cannot replay \"/dev/zero\": it is a character device, not a recording");
#endif
}

}  // namespace
