/*
 * Checks the text GpStatusText builds from the last ibsta and iberr. Three tables go through
 * textAfter, which plants a status pair as the ibsic answer, calls GpInterfaceClear and reads the
 * text back. The text has the status word in hexadecimal, the names of its set bits between angle
 * brackets, and an error part whose form depends on ERR. The last two tests use the shared fixture
 * for states that a single call can't produce.
 */
#include <string>

#include "tests/bus/bus_fixture.h"

namespace bus_test {
namespace {

// The text after a driver call that left (ibsta, iberr); GpInterfaceClear copies both.
std::string textAfter(int ibsta, int iberr) {
    // A new driver and layer for each call keep one case's status out of the next. The driver is
    // declared first so that it outlives the layer built on it.
    test_support::RecordingDriver driver;
    bus::MGPNI layer(driver);
    driver.answer(Call::ibsic, DriverAnswer::status(ibsta, iberr));
    layer.GpInterfaceClear();
    return layer.GpStatusText();
}

TEST(StatusText, StatusBitsAndErrorCode) {
    const struct {
        int ibsta;
        int iberr;
        const char* text;
    } cases[] = {
        {0x8100, 2, "STA:&H8100< ERR CMPL > err:ENOL<No Listener>"},
        {0x0000, 0, "STA:&H0< > err:&H0"},
        {0x8000, 8, "STA:&H8000< ERR >"},
        {0x7FFF, 0,
         "STA:&H7FFF< TIMO END SRQI RQS CMPL LOK REM CIC ATN TACS LACS DTAS DCAS > err:&H0"},
        {0xFFFF, 20,
         "STA:&HFFFF< ERR TIMO END SRQI RQS CMPL LOK REM CIC ATN TACS LACS DTAS DCAS >"
         " err:ETAB<Table overflow>"},
        {0x0600, 0, "STA:&H600< > err:&H0"},
        {0x2100, 0, "STA:&H2100< END CMPL > err:&H0"},
        {0xC100, 6, "STA:&HC100< ERR TIMO CMPL > err:EABO<Op. aborted>"},
        {0x00AB, 0, "STA:&HAB< LOK CIC TACS DTAS DCAS > err:&H0"},
        // Without ERR the error code shows in hexadecimal, named or not.
        {0x4000, 6, "STA:&H4000< TIMO > err:&H6"},
        {0x0100, 0x1F, "STA:&H100< CMPL > err:&H1F"},
        {0x0100, -1, "STA:&H100< CMPL > err:&HFFFF"},
        {0x0100, 10, "STA:&H100< CMPL > err:&HA"},
    };
    for (const auto& c : cases) {
        // std::hex stays in force for both numbers, so a failing iberr of 10 is printed as a.
        EXPECT_EQ(textAfter(c.ibsta, c.iberr), c.text) << std::hex << c.ibsta << " " << c.iberr;
    }
}

// ERR is left out of the table because it would change the error part as well. 0x0020 gives
// "STA:&H20< CIC > err:&H0", with no leading zeros in the number.
TEST(StatusText, EachBitAloneGivesItsName) {
    const struct {
        int bit;
        const char* hex;
        // Holds its own leading space, so the nameless bits 0x0400 and 0x0200 leave exactly "< >".
        const char* name;
    } bits[] = {
        {0x4000, "4000", " TIMO"}, {0x2000, "2000", " END"}, {0x1000, "1000", " SRQI"},
        {0x0800, "800", " RQS"},   {0x0400, "400", ""},      {0x0200, "200", ""},
        {0x0100, "100", " CMPL"},  {0x0080, "80", " LOK"},   {0x0040, "40", " REM"},
        {0x0020, "20", " CIC"},    {0x0010, "10", " ATN"},   {0x0008, "8", " TACS"},
        {0x0004, "4", " LACS"},    {0x0002, "2", " DTAS"},   {0x0001, "1", " DCAS"},
    };
    for (const auto& b : bits) {
        EXPECT_EQ(textAfter(b.bit, 0), std::string("STA:&H") + b.hex + "<" + b.name + " > err:&H0");
    }
}

TEST(StatusText, EveryErrorWithErrSet) {
    const struct {
        int iberr;
        // The whole error part with its leading space. It is empty for codes without a name, such
        // as 8 or 13, where the text ends at the closing bracket.
        const char* text;
    } errors[] = {
        {0, " err:EDVR<DOS Error>"},
        {1, " err:ECIC<Not CIC>"},
        {2, " err:ENOL<No Listener>"},
        {3, " err:EADR<Address Error>"},
        {4, " err:EARG<Invalid argument>"},
        {5, " err:ESAC<Not Sys Ctrlr>"},
        {6, " err:EABO<Op. aborted>"},
        {7, " err:ENEB<No GPIB board>"},
        {8, ""},
        {9, ""},
        {10, " err:EOIP<Async I/O in prg>"},
        {11, " err:ECAP<No capability>"},
        {12, " err:EFSO<File sys. error>"},
        {13, ""},
        {14, " err:EBUS<Command error>"},
        {15, " err:ESTB<Status byte lost>"},
        {16, " err:ESRQ<SRQ stuck high>"},
        {17, ""},
        {20, " err:ETAB<Table overflow>"},
        {-1, ""},
    };
    for (const auto& e : errors) {
        EXPECT_EQ(textAfter(0x8000, e.iberr), std::string("STA:&H8000< ERR >") + e.text) << e.iberr;
    }
}

// The pair (0x8100, 2) reads ENOL in the first table but &H2 here, so the bits on display don't
// alone decide the form of the error.
TEST_F(BusTest, AfterCloseAllFoundNothingOpenBitsShowTheLastCallAndTheErrorTakesHex) {
    driver.answer(Call::ibsic, DriverAnswer::status(0x8100, 2));
    bus.GpInterfaceClear();

    ASSERT_EQ(bus.GpCloseAll(), 0);

    EXPECT_EQ(bus.GpStatusText(), "STA:&H8100< ERR CMPL > err:&H2");
}

TEST_F(BusTest, StatusTextBeforeAnyCall) {
    EXPECT_EQ(bus.GpStatusText(), "STA:&H0< > err:&H0");
}

}  // namespace
}  // namespace bus_test
