// The simulated bench's library set up through GPIB_SIM_OPTIONS, as a user starting the real panel
// on it would: the XDP-926 moved to address 5, the ZAQ-415 left out, every interface clear failing.
// Its own executable, since the library reads the variable once, at its first call.
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "gpib/library_driver.h"
#include "tests/gpib/environment.h"

namespace {

using namespace gpib;

constexpr const char* kOptions = "--xdp 5 --zaq none --fault ibsic=ECIC";

class LibraryDriverOnABenchSetUpByTheEnvironment : public testing::Test {
protected:
    LibraryDriverOnABenchSetUpByTheEnvironment() {
        setEnvironmentVariable("GPIB_SIM_OPTIONS", kOptions);
    }

    LibraryDriver driver{{GPIB_SIM_PATH}};
};

TEST_F(LibraryDriverOnABenchSetUpByTheEnvironment, TheDigitalModuleAnswersAtItsNewAddress) {
    const int ud = driver.ibdev(0, 5, 0, 12, 1, 0x80D);
    ASSERT_GT(ud, 0);
    EXPECT_EQ(driver.ibeos(ud, 0x40A), sta::CMPL);
    EXPECT_EQ(driver.ibwrt(ud, ":OUT BYTE0,0,9", 14), sta::CMPL);
    EXPECT_EQ(driver.ibwrt(ud, ":INPUT? BYTE0", 13), sta::CMPL);
    char reply[100] = {};
    EXPECT_EQ(driver.ibrd(ud, reply, sizeof reply), sta::END | sta::CMPL);
    ASSERT_EQ(driver.ibcntl(), 5);
    EXPECT_EQ(std::string(reply, 5), "IN9\r\n");
    EXPECT_TRUE(driver.loadReport().loaded());
}

TEST_F(LibraryDriverOnABenchSetUpByTheEnvironment, NothingListensAtTheDefaultAddresses) {
    for (const int pad : {1, 2}) {
        SCOPED_TRACE(pad);
        const int ud = driver.ibdev(0, pad, 0, 12, 1, 0x80D);
        ASSERT_GT(ud, 0);
        EXPECT_EQ(driver.ibwrt(ud, ":STAT:EXT:COND?", 15), sta::ERR | sta::CMPL);
        EXPECT_EQ(driver.iberr(), err::ENOL);
    }
}

TEST_F(LibraryDriverOnABenchSetUpByTheEnvironment, EveryInterfaceClearFailsWithTheNamedError) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_EQ(driver.ibsic(0), sta::ERR | sta::CMPL);
        EXPECT_EQ(driver.iberr(), err::ECIC);
        EXPECT_EQ(driver.ibcntl(), 0);
    }
}

}  // namespace
