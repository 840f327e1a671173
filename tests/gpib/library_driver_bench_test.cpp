#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gpib/library_driver.h"
#include "tests/gpib/environment.h"

namespace {

using namespace gpib;

// The simulated bench's library, loaded by path as the real driver would be by name, with its
// default instruments: the ZAQ-415 at address 1 and the XDP-926 (outputs looped back to its input
// port) at address 2.
class LibraryDriverOnTheBench : public testing::Test {
protected:
    // The bench reads its options at the first call, which comes after this.
    LibraryDriverOnTheBench() { unsetEnvironmentVariable("GPIB_SIM_OPTIONS"); }

    LibraryDriver driver{{GPIB_SIM_PATH}};
};

// One driver call and the status it leaves: ibdev returns a descriptor, every other call its ibsta.
struct RoadStep {
    const char* name;
    std::function<int()> call;
    bool opensDescriptor;
    int ibsta;
    int iberr;
    long ibcntl;
};

// The road of one request, the input-port read of the XDP-926 at address 2, call by call as the
// bus layer makes it: the board's own entry and the device opened and configured, the timeout,
// interface clear, the query and its reply, and both entries taken offline. The bench lives as long
// as the process, so this comes first, while the input port still reads 0.
TEST_F(LibraryDriverOnTheBench, CarriesTheInputPortReadOfTheDigitalModuleCallByCall) {
    constexpr int boardCmpl = sta::CMPL | sta::CIC | sta::ATN;  // once ibsic made it in charge
    int host = -1;
    int device = -1;
    char reply[100] = {};
    const std::vector<RoadStep> road = {
        {"ibdev(host)", [&] { return host = driver.ibdev(0, 0, 0, 11, 1, 0x80D); }, true, sta::CMPL,
         0, 0},
        {"ibeos(host)", [&] { return driver.ibeos(host, 0x40A); }, false, sta::CMPL, 0, 0},
        {"ibconfig(AUTOPOLL)", [&] { return driver.ibconfig(0, cfg::AUTOPOLL, 0); }, false,
         sta::CMPL, 0, 0},
        {"ibconfig(EOSrd)", [&] { return driver.ibconfig(0, cfg::EOSrd, 1); }, false, sta::CMPL, 0,
         0},
        {"ibconfig(EOSwrt)", [&] { return driver.ibconfig(0, cfg::EOSwrt, 1); }, false, sta::CMPL,
         0, 0},
        {"ibdev(2)", [&] { return device = driver.ibdev(0, 2, 0, 11, 1, 0x80D); }, true, sta::CMPL,
         0, 0},
        {"ibeos(2)", [&] { return driver.ibeos(device, 0x40A); }, false, sta::CMPL, 0, 0},
        {"ibconfig(READDR)", [&] { return driver.ibconfig(device, cfg::READDR, 1); }, false,
         sta::CMPL, 0, 0},
        {"ibtmo(2)", [&] { return driver.ibtmo(device, 12); }, false, sta::CMPL, 0, 0},
        {"ibsic", [&] { return driver.ibsic(0); }, false, boardCmpl, 0, 0},
        {"ibwrt", [&] { return driver.ibwrt(device, ":INPUT? BYTE0", 13); }, false, sta::CMPL, 0,
         13},
        {"ibrd", [&] { return driver.ibrd(device, reply, sizeof reply); }, false,
         sta::END | sta::CMPL, 0, 5},
        {"ibonl(host)", [&] { return driver.ibonl(host, 0); }, false, sta::CMPL, 0, 0},
        {"ibonl(2)", [&] { return driver.ibonl(device, 0); }, false, sta::CMPL, 0, 0},
    };

    for (const RoadStep& step : road) {
        SCOPED_TRACE(step.name);
        const int result = step.call();
        if (step.opensDescriptor)
            EXPECT_GT(result, 0);
        else
            EXPECT_EQ(result, step.ibsta);
        EXPECT_EQ(driver.ibsta(), step.ibsta);
        EXPECT_EQ(driver.iberr(), step.iberr);
        EXPECT_EQ(driver.ibcntl(), step.ibcntl);
    }
    EXPECT_NE(host, device);
    EXPECT_EQ(std::string(reply, 5), "IN0\r\n");
    EXPECT_TRUE(driver.loadReport().loaded());
}

TEST_F(LibraryDriverOnTheBench, WritesTheOutputByteAndReadsItBackFromTheInputPort) {
    const int ud = driver.ibdev(0, 2, 0, 12, 1, 0x80D);
    ASSERT_GT(ud, 0);
    EXPECT_EQ(driver.ibsta(), sta::CMPL);
    EXPECT_EQ(driver.ibeos(ud, 0x40A), sta::CMPL);

    EXPECT_EQ(driver.ibwrt(ud, ":OUT BYTE0,0,5", 14), sta::CMPL);
    EXPECT_EQ(driver.ibcntl(), 14);
    EXPECT_EQ(driver.ibwrt(ud, ":INPUT? BYTE0", 13), sta::CMPL);
    EXPECT_EQ(driver.ibcntl(), 13);

    char reply[100] = {};
    EXPECT_EQ(driver.ibrd(ud, reply, sizeof reply), sta::END | sta::CMPL);
    EXPECT_EQ(driver.ibsta(), 0x2100);
    EXPECT_EQ(driver.iberr(), 0);
    ASSERT_EQ(driver.ibcntl(), 5);
    EXPECT_EQ(std::string(reply, 5), "IN5\r\n");
    EXPECT_TRUE(driver.loadReport().loaded());
}

TEST_F(LibraryDriverOnTheBench, ReportsTheBenchsErrorForAnAddressWithoutAnInstrument) {
    const int ud = driver.ibdev(0, 5, 0, 12, 1, 0x80D);
    ASSERT_GT(ud, 0);

    EXPECT_EQ(driver.ibwrt(ud, ":STAT:EXT:COND?", 15), sta::ERR | sta::CMPL);
    EXPECT_EQ(driver.ibsta(), sta::ERR | sta::CMPL);
    EXPECT_EQ(driver.iberr(), err::ENOL);
    EXPECT_EQ(driver.ibcntl(), 0);
    EXPECT_TRUE(driver.loadReport().loaded());
}

}  // namespace
