// The connection cycle: each step told to the observer around its own driver calls, with its
// status; the procedure ends where a step fails or the observer stops it, the bus left online
// until the caller closes it.
#include <gtest/gtest.h>

#include <future>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "bus/cycle.h"
#include "tests/bus/bus_fixture.h"
#include "tests/support/bench_rig.h"

namespace {

using bus::CycleStep;
using Kind = CycleStep::Kind;
using gpib::Call;
namespace sta = gpib::sta;

// One step as the observer was told of it, and the kinds of the driver calls made between its
// start and its end.
struct Told {
    // Equality covers each field, so a test that compares lists of Told checks the order of the
    // steps, their statuses and the driver calls inside each one in a single assertion.
    Kind kind;
    int16_t address;
    // Empty when the step ended with no driver status, as for a call the driver lacks. That
    // differs from a status that carries ERR.
    std::optional<uint16_t> status;
    std::string bytes;
    std::vector<Call> calls;

    bool operator==(const Told&) const = default;
};

// googletest finds this by argument lookup and uses it in failure messages. A missing status
// prints as "none", so it can't be mistaken for status 0.
void PrintTo(const Told& told, std::ostream* out) {
    *out << bus::operationName(told.kind) << " at " << told.address << " status "
         << (told.status ? std::to_string(*told.status) : "none") << " bytes \"" << told.bytes
         << "\" calls";
    for (const Call call : told.calls) *out << ' ' << gpib::callName(call);
}

// Records each step with the calls made inside it; goes on as `goesOn` says, by default when the
// step succeeded.
class RecordingObserver final : public bus::CycleObserver {
public:
    // Keeps a reference to the driver's own list, not a copy, so the list must outlive the
    // observer and calls recorded later are seen through it.
    explicit RecordingObserver(const std::vector<gpib::CallRecord>& driverCalls)
        : driverCalls_(driverCalls) {}

    void stepStarts(const CycleStep&) override {
        EXPECT_FALSE(inStep_) << "a step started inside another";
        inStep_ = true;
        // An index rather than an iterator, because the list grows during the step and may
        // reallocate. Tests may clear the list between steps, since the index is taken afresh at
        // each start.
        firstCall_ = driverCalls_.size();
    }

    bool stepEnded(const CycleStep& step, std::optional<uint16_t> status) override {
        EXPECT_TRUE(inStep_) << "a step ended that had not started";
        inStep_ = false;
        // The bytes go into a string of the record's own, so the record no longer depends on the
        // step once this method returns.
        Told seen{step.kind, step.address, status, std::string(step.bytes), {}};
        // Whatever the driver recorded since stepStarts belongs to this step. If the step made no
        // call, firstCall_ equals the size and the list stays empty.
        for (std::size_t i = firstCall_; i < driverCalls_.size(); ++i)
            seen.calls.push_back(driverCalls_[i].call);
        told.push_back(seen);
        // An unset goesOn converts to false, which selects the default rule. The step is recorded
        // before this decision, so a step that ends the procedure still appears in told.
        return goesOn ? goesOn(step, status) : bus::stepSucceeded(status);
    }

    std::vector<Told> told;
    // Gets the step and its status. The value it returns decides whether the cycle carries on.
    std::function<bool(const CycleStep&, std::optional<uint16_t>)> goesOn;

private:
    const std::vector<gpib::CallRecord>& driverCalls_;
    std::size_t firstCall_ = 0;
    bool inStep_ = false;
};

constexpr uint16_t kOk = sta::CMPL;
// CMPL is set beside ERR, so a step that treated CMPL alone as success would be caught.
constexpr uint16_t kErr = sta::ERR | sta::CMPL;

// The first five calls open and configure the board, the last three open the target. This step
// makes 8 calls, which puts the next call of a cycle at index 8 of the driver's list.
const std::vector<Call> kInitCalls = {Call::ibdev,    Call::ibeos, Call::ibconfig, Call::ibconfig,
                                      Call::ibconfig, Call::ibdev, Call::ibeos,    Call::ibconfig};

class CycleTest : public bus_test::BusTest {
protected:
    // Members are built in declaration order: the base's driver comes first, then the observer
    // that refers to its calls, then the cycle that is given the observer. Swapping these two
    // would hand the cycle an observer not yet constructed.
    RecordingObserver observer{driver.calls};
    bus::BusCycle cycle{bus, observer};
};

TEST_F(CycleTest, EachStepIsToldWithItsStatusAroundItsOwnCalls) {
    // The reply is 3 bytes, and the carriage return and line feed must reach both the caller and
    // the observer unstripped.
    driver.answer(Call::ibrd, test_support::DriverAnswer{}.withBytes("7\r\n"));
    ASSERT_TRUE(cycle.openTarget(5));
    ASSERT_TRUE(cycle.write("Q?"));
    std::string reply;
    ASSERT_TRUE(cycle.read(100, reply));
    EXPECT_EQ(reply, "7\r\n");
    EXPECT_TRUE(cycle.close());

    // Steps that concern the whole bus, the interface clear and the close, carry address 0; the
    // others carry the target's. The close makes two ibonl calls, one for the board and one for
    // the single target.
    const std::vector<Told> expected = {
        {Kind::init, 5, kOk, "", kInitCalls},
        {Kind::timeout, 5, kOk, "", {Call::ibtmo}},
        {Kind::interfaceClear, 0, kOk, "", {Call::ibsic}},
        {Kind::write, 5, kOk, "Q?", {Call::ibwrt}},
        {Kind::read, 5, kOk, "7\r\n", {Call::ibrd}},
        {Kind::closeAll, 0, kOk, "", {Call::ibonl, Call::ibonl}},
    };
    EXPECT_EQ(observer.told, expected);
    // The target got the press's timeout, 3000 ms (code 12); the read its room.
    EXPECT_EQ(driver.calls[8].arguments, (std::vector<long>{2, 12}));
    // Index 11 is the ibrd: init takes 0 to 7, then come ibtmo at 8, ibsic at 9 and ibwrt at 10.
    // Its argument 0 is the descriptor and argument 1 the count.
    EXPECT_EQ(driver.calls[11].arguments[1], 100);
}

TEST_F(CycleTest, TheBoardAloneTakesTheTimeoutOnItsOwnEntry) {
    ASSERT_TRUE(cycle.openBoard());
    ASSERT_EQ(observer.told.size(), 3u);
    // These are the first five calls of kInitCalls. Without a target, the three calls that would
    // open a device are missing.
    EXPECT_EQ(observer.told[0].calls, (std::vector<Call>{Call::ibdev, Call::ibeos, Call::ibconfig,
                                                         Call::ibconfig, Call::ibconfig}));
    EXPECT_EQ(observer.told[1].address, bus::kPcAddress);
    EXPECT_EQ(bus.GpHostEntry.TimeoutMs, bus::kPressTimeoutMs);
    EXPECT_EQ(observer.told[0].address, -1);  // no target: the list ends at once
}

struct StopCase {
    const char* name;
    std::optional<Call> failing;        // answers ERR
    std::optional<Kind> observerStops;  // the step after which the observer says stop
    std::vector<Kind> told;
};

void PrintTo(const StopCase& c, std::ostream* out) {
    *out << c.name;
}

class CycleStops : public CycleTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(CycleStops, AtTheStepThatFailedOrThatTheObserverStopped) {
    const StopCase& c = GetParam();
    // Scripted before the cycle starts, because the failing call may come as early as the opening.
    if (c.failing) driver.answer(*c.failing, test_support::DriverAnswer::status(kErr));
    observer.goesOn = [&c](const CycleStep& step, std::optional<uint16_t> status) {
        // A Kind compared with an empty optional is always unequal, so cases without observerStops
        // go on by the status alone.
        return bus::stepSucceeded(status) && step.kind != c.observerStops;
    };
    // The && skips the write when opening fails. In the writeFailed case opening succeeds and the
    // write makes the expression false, so one assertion serves all the cases.
    EXPECT_FALSE(cycle.openTarget(3) && cycle.write("X"));
    std::vector<Kind> told;
    for (const Told& t : observer.told) told.push_back(t.kind);
    EXPECT_EQ(told, c.told);
    // What the steps after it would have called was never asked, and nothing went offline.
    for (const gpib::CallRecord& call : driver.calls) EXPECT_NE(call.call, Call::ibonl);
    // A stopped cycle leaves the bus marked open, which is what lets the close below still reach
    // the driver.
    EXPECT_EQ(bus.GpOpened, 1);
    // The caller chooses to take the bus offline.
    driver.calls.clear();
    cycle.close();
    EXPECT_EQ(observer.told.back().kind, Kind::closeAll);
    // In each case init had run to its end, so board and target both have descriptors and the
    // close takes two entries offline.
    EXPECT_EQ(observer.told.back().calls, (std::vector<Call>{Call::ibonl, Call::ibonl}));
}

INSTANTIATE_TEST_SUITE_P(
    Cycle, CycleStops,
    ::testing::Values(
        StopCase{"timeoutRefused", Call::ibtmo, std::nullopt, {Kind::init, Kind::timeout}},
        StopCase{"clearFailed",
                 Call::ibsic,
                 std::nullopt,
                 {Kind::init, Kind::timeout, Kind::interfaceClear}},
        StopCase{"writeFailed",
                 Call::ibwrt,
                 std::nullopt,
                 {Kind::init, Kind::timeout, Kind::interfaceClear, Kind::write}},
        StopCase{"observerStopsAfterInit", std::nullopt, Kind::init, {Kind::init}},
        StopCase{
            "observerStopsAfterTimeout", std::nullopt, Kind::timeout, {Kind::init, Kind::timeout}}),
    bus_test::CaseName{});

TEST_F(CycleTest, AStepWhoseCallTheDriverLacksIsToldWithoutStatusAndAsksNothing) {
    const struct {
        Kind kind;
        Call call;
        // The lambdas capture by reference and use the fixture's cycle, so each one runs against
        // the bus opened below and not at the time the table is built.
        std::function<bool()> run;
    } steps[] = {
        {Kind::serialPoll, Call::ibrsp,
         [&] {
             uint8_t statusByte = 0;
             return cycle.serialPoll(statusByte);
         }},
        {Kind::deviceClear, Call::ibclr, [&] { return cycle.deviceClear(); }},
        {Kind::findListener, Call::ibln,
         [&] {
             std::vector<int> listeners;
             return cycle.findListeners(1, 30, listeners);
         }},
    };
    ASSERT_TRUE(cycle.openTarget(4));
    for (const auto& step : steps) {
        SCOPED_TRACE(bus::operationName(step.kind));
        // Both lists are emptied so that neither the opening nor the previous entry counts towards
        // this one.
        driver.calls.clear();
        observer.told.clear();
        // The default rule of the observer does not take a missing status as success, so the step
        // returns false although no call failed.
        EXPECT_FALSE(step.run());
        ASSERT_EQ(observer.told.size(), 1u);
        EXPECT_EQ(observer.told[0].kind, step.kind);
        EXPECT_EQ(observer.told[0].status, std::nullopt);
        EXPECT_EQ(cycle.lastStatus(), std::nullopt);
        EXPECT_TRUE(driver.calls.empty());
        EXPECT_EQ(bus::optionalCall(step.kind), step.call);
    }
}

// A driver that notes the thread of each call it answers.
class ThreadNotingDriver final : public test_support::RecordingDriver {
public:
    // Written without a lock. The runner below blocks on its future before the cycle's thread goes
    // on, so two threads never touch this list at the same time.
    std::vector<std::thread::id> threads;

protected:
    // Notes the thread on which the driver is being called, then leaves the answer to the base so
    // that scripted and default answers still work.
    test_support::DriverAnswer answerTo(const gpib::CallRecord& asked) override {
        threads.push_back(std::this_thread::get_id());
        return RecordingDriver::answerTo(asked);
    }
};

TEST(CycleWait, TheRunnerMakesTheCallsAndTheObserverIsToldOnTheCyclesThread) {
    ThreadNotingDriver driver;
    bus::MGPNI gp(driver);
    RecordingObserver observer(driver.calls);
    bus::BusCycle cycle(gp, observer);
    ASSERT_TRUE(cycle.openBoard());
    // Drops the threads noted while the board was opened, leaving only what the wait adds.
    driver.threads.clear();
    int runs = 0;
    // The driver lacks ibwait: the board's timeout is set, on the runner's thread, and no more.
    EXPECT_FALSE(cycle.waitServiceRequest(1000, [&runs](const auto& calls) {
        ++runs;
        // launch::async forces a separate thread; the default policy could run the calls lazily on
        // this one. get() waits for them and hands their result back to the cycle.
        return std::async(std::launch::async, calls).get();
    }));
    EXPECT_EQ(runs, 1);
    ASSERT_EQ(driver.threads.size(), 1u);
    // This thread is still alive, so its id can't have been reused for the runner's thread and the
    // comparison is reliable.
    EXPECT_NE(driver.threads[0], std::this_thread::get_id());
    // Opening the board told three steps, init, timeout and interface clear, so the wait is the
    // fourth, at index 3.
    ASSERT_EQ(observer.told.size(), 4u);
    EXPECT_EQ(observer.told[3].kind, Kind::waitServiceRequest);
    EXPECT_EQ(observer.told[3].calls, (std::vector<Call>{Call::ibtmo}));
    // The ibtmo inside the step did get an answer, yet the step as a whole has no status because
    // its own call is lacking.
    EXPECT_EQ(observer.told[3].status, std::nullopt);
}

struct ListenerCase {
    const char* name;
    int16_t from;
    // Arguments for the bench rig; empty leaves it at its defaults.
    std::vector<std::string> bench;
    bool goPastFailures;
    std::vector<int> asked;
    std::vector<int> listeners;
    // What findListeners returns: true when the scan got to the end of its range.
    bool wentOn;
};

// Both ends are included, so range(1, 4) gives 1, 2, 3, 4. It is empty when from is above to.
std::vector<int> range(int from, int to) {
    std::vector<int> all;
    for (int a = from; a <= to; ++a) all.push_back(a);
    return all;
}

TEST(CycleListeners, AskEachAddressInOrderAndStopAtAFailureUnlessTheObserverGoesOn) {
    // The default bench has listeners at 1 and 2. In the fault cases a scan from 1 meets the
    // failure at address 4: by default it ends there with 4 as the last address asked, while the
    // observer that goes on lets it run to 30. The listeners found are the same either way.
    const ListenerCase cases[] = {
        {"from 1", 1, {}, false, range(1, 30), {1, 2}, true},
        {"from 0", 0, {}, false, range(0, 30), {1, 2}, true},
        {"a failed ask stops", 1, {"--fault", "ibln#4=EARG"}, false, range(1, 4), {1, 2}, false},
        {"a failed ask passed over",
         1,
         {"--fault", "ibln#4=EARG"},
         true,
         range(1, 30),
         {1, 2},
         true},
    };
    for (const ListenerCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new rig for each case, so an injected fault or an open bus does not carry over.
        test_support::BenchRig rig(c.bench);
        RecordingObserver observer(rig.calls);
        // This observer accepts any step that has a status, ERR included, but would still stop
        // where the driver lacks the call.
        if (c.goPastFailures)
            observer.goesOn = [](const CycleStep&, auto status) { return status.has_value(); };
        bus::BusCycle cycle(rig.gp, observer);
        ASSERT_TRUE(cycle.openBoard());
        observer.told.clear();
        std::vector<int> listeners;
        EXPECT_EQ(cycle.findListeners(c.from, gpib::kHighestAddress, listeners), c.wentOn);
        EXPECT_EQ(listeners, c.listeners);
        std::vector<int> asked;
        for (const Told& t : observer.told) {
            EXPECT_EQ(t.kind, Kind::findListener);
            // One ibln for each step: every address is asked separately and told as a step of its
            // own.
            EXPECT_EQ(t.calls, std::vector<Call>{Call::ibln});
            asked.push_back(t.address);
        }
        EXPECT_EQ(asked, c.asked);
        // The last address is the last one asked, even if that ask failed: 4 in the case that
        // stops.
        EXPECT_EQ(cycle.lastAddress(), c.asked.back());
    }
}

}  // namespace
