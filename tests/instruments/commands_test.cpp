// What each button sends: every command and query the panel writes, character for character.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "instruments/reads.h"
#include "instruments/xdp926.h"
#include "instruments/zaq415.h"

namespace {

using instruments::Channel;
using instruments::Quantity;

TEST(Commands, EachIsWrittenAsTheModuleReadsIt) {
    const struct {
        std::string built;
        const char* expected;
    } cases[] = {
        // Ranges, by the index of the range list's entry.
        {instruments::rangeCommand(Channel::CH0, 0), ":CONF:OUT CH0,P10,V11"},
        {instruments::rangeCommand(Channel::CH1, 0), ":CONF:OUT CH1,P10,V11"},
        {instruments::rangeCommand(Channel::CH0, 1), ":CONF:OUT CH0,P05,V11"},
        {instruments::rangeCommand(Channel::CH0, 2), ":CONF:OUT CH0,B10,V11"},
        {instruments::rangeCommand(Channel::CH1, 3), ":CONF:OUT CH1,B05,V11"},
        {instruments::rangeCommand(Channel::CH0, 4), ":CONF:OUT CH0,N10,V11"},
        {instruments::rangeCommand(Channel::CH1, 5), ":CONF:OUT CH1,N05,V11"},
        // No range selected: the code is left out, the commas stay.
        {instruments::rangeCommand(Channel::CH0, -1), ":CONF:OUT CH0,,V11"},
        {instruments::rangeCommand(Channel::CH1, 6), ":CONF:OUT CH1,,V11"},

        // Voltages, as the displays show them.
        {instruments::voltageCommand(Channel::CH0, 0.0), ":OUT CH0,0"},
        {instruments::voltageCommand(Channel::CH1, 0.0), ":OUT CH1,0"},
        {instruments::voltageCommand(Channel::CH0, -0.0), ":OUT CH0,0"},
        {instruments::voltageCommand(Channel::CH0, 10237.5), ":OUT CH0,10237.5"},
        {instruments::voltageCommand(Channel::CH0, 10235.0), ":OUT CH0,10235"},
        {instruments::voltageCommand(Channel::CH1, -10240.0), ":OUT CH1,-10240"},
        {instruments::voltageCommand(Channel::CH1, -5117.5), ":OUT CH1,-5117.5"},
        {instruments::voltageCommand(Channel::CH0, 1.3), ":OUT CH0,1.3"},
        {instruments::voltageCommand(Channel::CH0, 0.5), ":OUT CH0,0.5"},
        {instruments::voltageCommand(Channel::CH0, -0.5), ":OUT CH0,-0.5"},
        // A value with no number text sends none.
        {instruments::voltageCommand(Channel::CH0, std::numeric_limits<double>::infinity()),
         ":OUT CH0,"},
        {instruments::voltageCommand(Channel::CH1, std::nan("")), ":OUT CH1,"},

        // The output byte in plain decimal, whatever the entry showed.
        {instruments::byteOutputCommand(0), ":OUT BYTE0,0,0"},
        {instruments::byteOutputCommand(7), ":OUT BYTE0,0,7"},
        {instruments::byteOutputCommand(255), ":OUT BYTE0,0,255"},
        {instruments::byteOutputCommand(-5), ":OUT BYTE0,0,-5"},

        // One output line: its name, then the state's value.
        {instruments::lineOutputCommand("LD1", 0), ":OUT LD1,0,0"},
        {instruments::lineOutputCommand("LD3", 1), ":OUT LD3,0,1"},
        {instruments::lineOutputCommand("LD8", 1), ":OUT LD8,0,1"},

        // The queries.
        {std::string(instruments::queryFor(Quantity::Status).text), ":STAT:EXT:COND?"},
        {std::string(instruments::queryFor(Quantity::InputPort).text), ":INPUT? BYTE0"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.built, c.expected);
}

}  // namespace
