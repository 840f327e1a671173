// Every command the panel can build, sent through the bus layer to the bench, whose model of the
// instruments is its own: each must be accepted (no command error) and set what it says, and every
// reply must read as the number the instrument holds.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "bus/mgpni.h"
#include "instruments/reads.h"
#include "instruments/xdp926.h"
#include "instruments/zaq415.h"
#include "numbers/numbers.h"
#include "sim/bench.h"
#include "sim/bench_options.h"

namespace {

using instruments::Channel;
using instruments::Quantity;

constexpr int16_t kZaq = 1;
constexpr int16_t kXdp = 2;

class InstrumentsOnTheBench : public ::testing::Test {
protected:
    void SetUp() override {
        const std::array<int16_t, 3> list{kZaq, kXdp, -1};
        ASSERT_EQ(gp.GpInit(0, list) & bus::kFailMask, 0);
    }

    // Writes a command and reports whether the instrument took it: the write went through and the
    // status read that follows shows no command error.
    bool accepts(int16_t address, std::string_view command) {
        if ((gp.GpWrite(address, command) & bus::kFailMask) != 0) return false;
        return ask(address, Quantity::Status) == 0;
    }

    // The number that the instrument's reply to the query carries; empty when the query or the
    // read fails or the reply holds no number.
    std::optional<int32_t> ask(int16_t address, Quantity quantity) {
        if ((gp.GpWrite(address, instruments::queryFor(quantity).text) & bus::kFailMask) != 0)
            return std::nullopt;
        std::string buffer(instruments::kReplyRoom, ' ');
        int32_t count = instruments::kReplyRoom;
        if ((gp.GpRead(address, buffer, count) & bus::kFailMask) != 0) return std::nullopt;
        return instruments::replyNumber(quantity, std::string_view(buffer).substr(0, count));
    }

    sim::Bench bench{sim::BenchOptions{}};
    bus::MGPNI gp{bench};
};

TEST_F(InstrumentsOnTheBench, TheAnalogModuleTakesEveryRangeAndEveryVoltageItsDisplaysShow) {
    for (const Channel channel : {Channel::CH0, Channel::CH1}) {
        const int number = channel == Channel::CH0 ? 0 : 1;
        for (int16_t range = 0; range < 6; ++range) {
            ASSERT_TRUE(accepts(kZaq, instruments::rangeCommand(channel, range)))
                << number << " " << range;
            ASSERT_EQ(bench.zaq()->rangeCode(number), instruments::RangeCode(range));
            for (int16_t position = 0; position <= 4095; ++position) {
                // What the display shows is what the button sends.
                const double shown = *readDecimal(
                    millivoltDisplayText(instruments::PositionToMillivolts(range, position)),
                    kEntryBlanks);
                ASSERT_TRUE(accepts(kZaq, instruments::voltageCommand(channel, shown)))
                    << number << " " << range << " at " << position;
                ASSERT_EQ(bench.zaq()->outputMillivolts(number), shown);
            }
            // Zero is inside every range.
            ASSERT_TRUE(accepts(kZaq, instruments::voltageCommand(channel, 0.0)));
            ASSERT_EQ(bench.zaq()->outputMillivolts(number), 0.0);
        }
    }
}

TEST_F(InstrumentsOnTheBench, AnUnselectedRangeIsRefusedAndChangesNothing) {
    ASSERT_TRUE(accepts(kZaq, instruments::rangeCommand(Channel::CH1, 2)));
    EXPECT_FALSE(accepts(kZaq, instruments::rangeCommand(Channel::CH1, -1)));
    EXPECT_EQ(bench.zaq()->rangeCode(1), "B10");
}

TEST_F(InstrumentsOnTheBench, TheDigitalModuleTakesEveryByteAndReadsItBackOnItsInputPort) {
    for (int32_t value = 0; value <= 255; ++value) {
        ASSERT_TRUE(accepts(kXdp, instruments::byteOutputCommand(value))) << value;
        ASSERT_EQ(bench.xdp()->outputByte(), value);
        ASSERT_EQ(ask(kXdp, Quantity::InputPort), value);
    }
}

TEST_F(InstrumentsOnTheBench, EachLineSwitchesItsOwnBitOfTheOutputByte) {
    for (std::size_t line = 0; line < instruments::kOutputLines.size(); ++line) {
        const int bit = 1 << line;
        for (int state = 0; state < static_cast<int>(instruments::kLineStates.size()); ++state) {
            for (const int32_t before : {0x00, 0xFF, 0x55, 0xAA}) {
                ASSERT_TRUE(accepts(kXdp, instruments::byteOutputCommand(before)));
                ASSERT_TRUE(accepts(
                    kXdp, instruments::lineOutputCommand(instruments::kOutputLines[line], state)))
                    << instruments::kOutputLines[line] << " " << state;
                const int32_t expected = state == 1 ? (before | bit) : (before & ~bit);
                ASSERT_EQ(bench.xdp()->outputByte(), expected);
                ASSERT_EQ(ask(kXdp, Quantity::InputPort), expected);
            }
        }
    }
}

TEST_F(InstrumentsOnTheBench, BothInstrumentsAnswerBothQueries) {
    EXPECT_EQ(ask(kZaq, Quantity::Status), 0);
    EXPECT_EQ(ask(kZaq, Quantity::InputPort), 0);
    EXPECT_EQ(ask(kXdp, Quantity::Status), 0);
    EXPECT_EQ(ask(kXdp, Quantity::InputPort), 0);
    // A command error shows in the status read, which then clears it.
    ASSERT_EQ(gp.GpWrite(kXdp, "FOO") & bus::kFailMask, 0);
    EXPECT_EQ(ask(kXdp, Quantity::Status), sim::Module::kCommandError);
    EXPECT_EQ(ask(kXdp, Quantity::Status), 0);
}

}  // namespace
