// With --real-time the bench takes the bus's time: a read that times out waits its device's
// timeout, a transfer takes its bytes' time. Only lower bounds are checked, which a slow machine
// cannot break.
#include <chrono>
#include <functional>

#include <gtest/gtest.h>

#include "gpib/timeout_codes.h"
#include "sim/transfer_time.h"
#include "tests/support/bench_calls.h"
#include "tests/support/bench_words.h"

namespace {

using test_support::benchOptions;
using test_support::openDevice;
using Clock = std::chrono::steady_clock;

Clock::duration timeOf(const std::function<void()>& call) {
    const Clock::time_point start = Clock::now();
    call();
    return Clock::now() - start;
}

constexpr int kTimeoutCode = 8;  // 30 ms

TEST(RealTime, AReadThatTimesOutLastsTheDevicesTimeout) {
    sim::Bench bench(benchOptions({"--real-time"}));
    const int ud = openDevice(bench, 2);
    bench.ibtmo(ud, kTimeoutCode);
    char reply[100];
    int status = 0;
    const Clock::duration took = timeOf([&] { status = bench.ibrd(ud, reply, sizeof reply); });
    EXPECT_EQ(status, gpib::sta::ERR | gpib::sta::TIMO | gpib::sta::CMPL);
    EXPECT_GE(took, gpib::timeoutDuration(kTimeoutCode));
}

TEST(RealTime, ATransferLastsItsBytesTime) {
    sim::Bench bench(benchOptions({"--real-time", "--reply", "7=" + std::string(20000, 'x')}));
    const int ud = openDevice(bench, 7);
    bench.ibeos(ud, 0);
    const std::string query(20000, '?');
    const Clock::duration wrote = timeOf([&] { test_support::writeText(bench, ud, query); });
    std::string reply;
    const Clock::duration read = timeOf([&] { reply = test_support::readText(bench, ud, 30000); });
    EXPECT_EQ(bench.ibcntl(), 20000);
    EXPECT_GE(wrote, sim::transferDuration(20000));
    EXPECT_GE(read, sim::transferDuration(20000));
}

}  // namespace
