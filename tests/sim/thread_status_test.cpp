// The status of the last call belongs to the calling thread, whichever bench it called.
#include <latch>
#include <thread>

#include "bench_calls.h"

namespace {

struct SeenStatus {
    int ibsta = -1;
    int iberr = -1;
    long ibcntl = -1;
};

SeenStatus statusOf(const sim::Bench& bench) {
    return {bench.ibsta(), bench.iberr(), bench.ibcntl()};
}

TEST(ThreadStatus, EachThreadSeesItsOwnLastCall) {
    sim::Bench bench(sim::BenchOptions{});
    const int ud = simtest::openDevice(bench, 2);
    const int absent = simtest::openDevice(bench, 9);
    std::latch bothCalled(2);
    SeenStatus writer;
    SeenStatus failer;
    // Each thread makes its call, waits until the other has made its own, then reads the status.
    std::thread writing([&] {
        simtest::writeText(bench, ud, ":OUT BYTE0,0,5");
        bothCalled.arrive_and_wait();
        writer = statusOf(bench);
    });
    std::thread failing([&] {
        simtest::writeText(bench, absent, ":OUT BYTE0,0,5");
        bothCalled.arrive_and_wait();
        failer = statusOf(bench);
    });
    writing.join();
    failing.join();

    EXPECT_EQ(writer.ibsta, gpib::sta::CMPL);
    EXPECT_EQ(writer.iberr, 0);
    EXPECT_EQ(writer.ibcntl, 14);
    EXPECT_EQ(failer.ibsta, gpib::sta::ERR | gpib::sta::CMPL);
    EXPECT_EQ(failer.iberr, gpib::err::ENOL);
    EXPECT_EQ(failer.ibcntl, 0);
    // This thread's last call was the ibeos of the second open.
    EXPECT_EQ(bench.ibsta(), gpib::sta::CMPL);
    EXPECT_EQ(bench.ibcntl(), 0);
}

TEST(ThreadStatus, IsSharedByEveryBenchOfTheThread) {
    sim::Bench first(sim::BenchOptions{});
    sim::Bench second(sim::BenchOptions{});
    first.ibdev(3, 2, 0, 12, 1, 0);
    EXPECT_EQ(second.ibsta(), gpib::sta::ERR);
    EXPECT_EQ(second.iberr(), gpib::err::ENEB);
    second.ibdev(0, 2, 0, 12, 1, 0);
    EXPECT_EQ(first.ibsta(), gpib::sta::CMPL);
    EXPECT_EQ(first.iberr(), 0);
}

}  // namespace
