// The status of the last call belongs to the calling thread, whichever bench it called.
#include <condition_variable>
#include <mutex>
#include <thread>

#include <gtest/gtest.h>

#include "tests/support/bench_calls.h"

namespace {

struct SeenStatus {
    int ibsta = -1;
    int iberr = -1;
    long ibcntl = -1;
};

SeenStatus statusOf(const sim::Bench& bench) {
    return {bench.ibsta(), bench.iberr(), bench.ibcntl()};
}

// Holds each of two threads until both have arrived. A mutex and a condition variable rather than
// std::latch: where there is no futex (MinGW's winpthreads), GCC 12's latch can lose its wake-up.
// A waiting thread checks before it takes the lock it then sleeps under, and the last arrival
// notifies without taking that lock; a notice between the two is missed and the thread sleeps for
// ever.
class BothArrived {
public:
    void arriveAndWait() {
        std::unique_lock lock(mutex_);
        ++arrived_;
        allArrived_.notify_all();
        allArrived_.wait(lock, [this] { return arrived_ == 2; });
    }

private:
    std::mutex mutex_;
    std::condition_variable allArrived_;
    int arrived_ = 0;
};

TEST(ThreadStatus, EachThreadSeesItsOwnLastCall) {
    sim::Bench bench(sim::BenchOptions{});
    const int ud = test_support::openDevice(bench, 2);
    const int absent = test_support::openDevice(bench, 9);
    BothArrived bothCalled;
    SeenStatus writer;
    SeenStatus failer;
    // Each thread makes its call, waits until the other has made its own, then reads the status.
    std::thread writing([&] {
        test_support::writeText(bench, ud, ":OUT BYTE0,0,5");
        bothCalled.arriveAndWait();
        writer = statusOf(bench);
    });
    std::thread failing([&] {
        test_support::writeText(bench, absent, ":OUT BYTE0,0,5");
        bothCalled.arriveAndWait();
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
