// The tools' operations: a driver without the call is asked nothing, an address outside the
// table reaches no driver, and on the bench each operation reports what the device did.
#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "bus/mgpni.h"
#include "sim/bench.h"
#include "tests/bus/bus_fixture.h"

namespace {

using bus_test::BusTest;

namespace sta = gpib::sta;

// Gives operations with different parameters one signature, so that both tests below can loop over
// them. An empty result means the driver lacks the call; otherwise it is the status word.
struct ToolOperation {
    const char* name;
    std::function<std::optional<uint16_t>(bus::MGPNI& gp, int16_t address)> run;
};

const ToolOperation kOperations[] = {
    {"GpFindListener",
     [](bus::MGPNI& gp, int16_t a) {
         bool l;
         return gp.GpFindListener(a, l);
     }},
    {"GpSerialPoll",
     [](bus::MGPNI& gp, int16_t a) {
         uint8_t b;
         return gp.GpSerialPoll(a, b);
     }},
    {"GpDeviceClear", [](bus::MGPNI& gp, int16_t a) { return gp.GpDeviceClear(a); }},
};

TEST_F(BusTest, ToolOperationsAskADriverWithoutTheirCallNothing) {
    openBus({2});
    const bus::GpStatus before = bus.GpLastStatus;
    for (const ToolOperation& operation : kOperations) {
        EXPECT_EQ(operation.run(bus, 2), std::nullopt) << operation.name;
        EXPECT_EQ(bus.GpLastStatus, before) << operation.name;
    }
    EXPECT_TRUE(driver.calls.empty());
}

// The bus is not opened here. This fixture's driver lacks the calls, as the test above shows, so
// getting ERR instead of an empty result means the address is judged first.
TEST_F(BusTest, ToolOperationsRefuseAnAddressOutsideTheTable) {
    for (const ToolOperation& operation : kOperations)
        for (const int16_t address : {int16_t{-1}, int16_t{31}}) {
            EXPECT_EQ(operation.run(bus, address), sta::ERR) << operation.name << address;
            EXPECT_EQ(bus.GpLastStatus.Error, gpib::err::EARG) << operation.name;
        }
    EXPECT_TRUE(driver.calls.empty());
}

// The steps build on each other, since the bench keeps its state between calls. The order of
// query, wait, poll and clear matters.
TEST(ToolOperationsOnTheBench, FindPollClearAndWait) {
    sim::BenchOptions options;
    options.serviceRequests.push_back({2, 1});
    sim::Bench bench(options);
    bus::MGPNI gp(bench);
    const std::array<int16_t, 2> list{2, -1};
    ASSERT_EQ(gp.GpInit(0, list) & bus::kFailMask, 0);
    gp.GpInterfaceClear();

    bool listening = false;
    EXPECT_EQ(gp.GpFindListener(2, listening), sta::CMPL | sta::CIC | sta::ATN);
    EXPECT_TRUE(listening);
    // The flag is still true from address 2, so reading false afterwards proves that the call
    // wrote it.
    gp.GpFindListener(5, listening);
    EXPECT_FALSE(listening);

    // Nothing has been asked of the device yet, so the wait ends with TIMO. After the query the
    // same wait ends with SRQI.
    EXPECT_EQ(*gp.GpWaitServiceRequest(3000) & (sta::SRQI | sta::TIMO), sta::TIMO);
    gp.GpWrite(2, ":INPUT? BYTE0");
    uint8_t statusByte = 0;
    EXPECT_EQ(*gp.GpWaitServiceRequest(3000) & (sta::SRQI | sta::TIMO), sta::SRQI);
    EXPECT_EQ(gp.GpSerialPoll(2, statusByte), sta::CMPL);
    // 0x50 is 0x40 for the request plus 0x10 for the reply, which is waiting because nothing has
    // read it.
    EXPECT_EQ(statusByte, 0x50) << "RQS and MAV";
    EXPECT_EQ(gp.GpDeviceClear(2), sta::CMPL);
    // Polls again after the clear. Without the clear, the unread reply would still show as 0x10.
    gp.GpSerialPoll(2, statusByte);
    EXPECT_EQ(statusByte, 0) << "the poll ended the request, the clear the reply";
}

}  // namespace
