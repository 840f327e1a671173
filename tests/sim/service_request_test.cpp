// Serial poll, device clear and service requests on the bench: the status byte's MAV and RQS,
// the board's SRQI, and what each call leaves for the one after it.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "gpib/trace_line.h"
#include "gpib/trace_writer.h"
#include "gpib/tracing_driver.h"
#include "sim/bench.h"
#include "sim/replay.h"
#include "tests/support/bench_calls.h"
#include "tests/support/trace_file.h"

namespace {

namespace sta = gpib::sta;
namespace err = gpib::err;
using test_support::openDevice;
using test_support::writeText;

// IEEE 488.2 status byte bits, as a serial poll returns them: message available (bit 4) and
// requested service (bit 6). The tests compare the whole byte, so a result equal to kMav also
// proves that RQS is clear.
constexpr int kMav = 0x10;
constexpr int kRqs = 0x40;

// A count of 0 has the request pending from the start. The bench's constructor throws for an
// address without a device.
sim::BenchOptions requesting(int address, int afterMessages) {
    sim::BenchOptions options;
    options.serviceRequests.push_back({address, afterMessages});
    return options;
}

// The byte starts at 0x7F, which no test expects, so a poll that reports success but stores
// nothing cannot pass for 0. The cast keeps a byte with its top bit set from coming back negative.
int poll(gpib::Driver& driver, int ud) {
    char statusByte = 0x7F;
    const std::optional<int> status = driver.ibrsp(ud, &statusByte);
    EXPECT_TRUE(status && !(*status & sta::ERR)) << "ibsta " << status.value_or(-1);
    return static_cast<unsigned char>(statusByte);
}

TEST(SerialPoll, ShowsMavWhileAReplyIsQueuedAndDeviceClearDiscardsIt) {
    sim::Bench bench({});
    const int ud = openDevice(bench, 1);
    EXPECT_EQ(poll(bench, ud), 0);
    writeText(bench, ud, ":STAT:EXT:COND?");
    EXPECT_EQ(poll(bench, ud), kMav);
    EXPECT_EQ(poll(bench, ud), kMav) << "a poll leaves the reply queued";
    // The clear must come while the reply is still queued: the poll after it then shows MAV gone,
    // and the read times out for want of data.
    EXPECT_EQ(*bench.ibclr(ud), sta::CMPL);
    EXPECT_EQ(poll(bench, ud), 0);
    char buffer[8];
    EXPECT_EQ(bench.ibrd(ud, buffer, 8), sta::ERR | sta::TIMO | sta::CMPL) << "nothing to read";
}

TEST(ServiceRequest, StartsAfterTheNthMessageAndEndsWithThePollThatReadsIt) {
    sim::Bench bench(requesting(2, 2));
    const int ud = openDevice(bench, 2);
    bench.ibsic(0);
    // The wait ends on either event, so it returns even when no request comes. Callers mask the
    // result to these two bits because others, such as CMPL, may be set too.
    const auto boardWait = [&bench] { return *bench.ibwait(0, sta::SRQI | sta::TIMO); };
    writeText(bench, ud, ":OUT BYTE0,0,1");
    // One message of the two has arrived, so neither the poll nor the board's wait sees a request
    // yet.
    EXPECT_EQ(poll(bench, ud), 0);
    EXPECT_EQ(boardWait() & (sta::SRQI | sta::TIMO), sta::TIMO);
    writeText(bench, ud, ":OUT BYTE0,0,2");
    EXPECT_EQ(boardWait() & (sta::SRQI | sta::TIMO), sta::SRQI);
    EXPECT_EQ(poll(bench, ud), kRqs);
    EXPECT_EQ(poll(bench, ud), 0) << "the poll that read RQS ended the request";
    EXPECT_EQ(boardWait() & (sta::SRQI | sta::TIMO), sta::TIMO);
}

TEST(ServiceRequest, AtOnceWithoutACountAndOnlyWhereADeviceIs) {
    sim::Bench bench(requesting(1, 0));
    // The wait comes before any device is opened: a pending request reaches the board without a
    // descriptor.
    EXPECT_EQ(*bench.ibwait(0, sta::SRQI | sta::TIMO) & sta::SRQI, sta::SRQI);
    EXPECT_EQ(poll(bench, openDevice(bench, 1)), kRqs);
    EXPECT_THROW(sim::Bench(requesting(9, 0)), std::invalid_argument);
}

struct RefusedCall {
    const char* what;
    // A plain function pointer, so the cases can be lambdas only if they capture nothing; the
    // descriptor is passed in, and cases that need another ignore it.
    std::optional<int> (*call)(gpib::Driver& driver, int ud);
    int error;
};

TEST(ToolCalls, RefuseWhatNoDeviceOrNoBoardCanDo) {
    sim::BenchOptions noXdp;
    // Leaves address 2 empty. Opening it still yields a descriptor, and the absence shows only
    // once a call addresses the device.
    noXdp.xdpAddress.reset();
    sim::Bench bench(noXdp);
    const int absent = openDevice(bench, 2);
    const RefusedCall cases[] = {
        {"poll of the board",
         [](gpib::Driver& d, int) {
             char b;
             return d.ibrsp(0, &b);
         },
         err::EARG},
        {"clear of the board", [](gpib::Driver& d, int) { return d.ibclr(0); }, err::EARG},
        {"poll of nobody",
         [](gpib::Driver& d, int ud) {
             char b;
             return d.ibrsp(ud, &b);
         },
         err::EABO},
        {"clear of nobody", [](gpib::Driver& d, int ud) { return d.ibclr(ud); }, err::ENOL},
        {"closed descriptor", [](gpib::Driver& d, int) { return d.ibclr(99); }, err::EDVR},
        {"poll with no byte", [](gpib::Driver& d, int ud) { return d.ibrsp(ud, nullptr); },
         err::EARG},
    };
    for (const RefusedCall& refused : cases) {
        const std::optional<int> status = refused.call(bench, absent);
        // Stops here on an empty optional, which the next line would dereference.
        ASSERT_TRUE(status) << refused.what;
        EXPECT_NE(*status & sta::ERR, 0) << refused.what;
        EXPECT_EQ(bench.iberr(), refused.error) << refused.what;
    }
}

// Traced, the poll's line holds the byte it stored, and a replay of that trace stores it again.
TEST(ToolCalls, TraceAndReplayTheStoredByte) {
    sim::Bench bench(requesting(1, 0));
    const test_support::TraceFile file("service_request_test");
    gpib::TracingDriver traced(bench, *file.writer);
    const int ud = openDevice(traced, 1);
    EXPECT_EQ(poll(traced, ud), kRqs);
    traced.ibclr(ud);
    traced.ibwait(0, sta::SRQI | sta::TIMO);

    std::istringstream in(file.text());
    sim::Recording recording = sim::readRecording(in);
    ASSERT_EQ(recording.error, "");
    // Opening makes two calls, ibdev and ibeos; with the poll, the clear and the wait that is
    // five, which puts the poll at index 2.
    ASSERT_EQ(recording.calls.size(), 5u);
    EXPECT_EQ(gpib::callText(recording.calls[2].traced.record),
              "ibrsp(" + std::to_string(ud) + ", 64) = 256 ibsta=0x0100 iberr=0 ibcntl=0");
    std::string departures;
    // Takes the calls out of the recording, so the checks on them come first.
    sim::Replay replay(std::move(recording.calls), false,
                       [&departures](const std::string& line) { departures += line; });
    // From here the calls repeat the traced ones in order and with the same arguments, since any
    // other call would be reported as a departure.
    const int replayed = openDevice(replay, 1);
    EXPECT_EQ(poll(replay, replayed), kRqs);
    EXPECT_EQ(*replay.ibclr(replayed), sta::CMPL);
    EXPECT_EQ(*replay.ibwait(0, sta::SRQI | sta::TIMO), sta::TIMO | sta::CMPL) << "polled: no SRQI";
    EXPECT_EQ(departures, "");
}

}  // namespace
