#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The ZAQ-415 analog output module: its six output ranges and the commands that set a channel's
// range and voltage. Nothing is read back from these commands.
namespace instruments {

enum class Channel { CH0, CH1 };

// One output range: the text of its entry in a range list, the module's code for it, the slider
// position worth 0 mV and the millivolts one slider step adds.
struct OutputRange {
    std::string_view caption;  // UTF-8
    std::string_view code;
    int16_t zeroPosition;
    double millivoltsPerStep;
};

// By range index, the index of the entry in a range list.
inline constexpr std::array<OutputRange, 6> kOutputRanges{{
    {"0V～+10V", "P10", 0, 2.5},
    {"0V～+5V", "P05", 0, 1.25},
    {"-10V～+10V", "B10", 2048, 5.0},
    {"-5V～+5V", "B05", 2048, 2.5},
    {"-10V～0V", "N10", 4095, 2.5},
    {"-5V～0V", "N05", 4095, 1.25},
}};

// The slider position worth 0 mV in `range`; 0 for an index outside 0..5.
int16_t RangeZeroPosition(int16_t range);

// Millivolts at slider `position` in `range`; 0 for an index outside 0..5. Every result is an exact
// multiple of 1.25 mV.
double PositionToMillivolts(int16_t range, int16_t position);

// The analog module's code for `range` ("P10" ... "N05"); empty for an index outside 0..5.
std::string_view RangeCode(int16_t range);

// The command that sets `channel` to `range`; for an index outside 0..5 its range code is empty.
std::string rangeCommand(Channel channel, int16_t range);

// A voltage as the voltage command writes it (see voltageNumberText); empty for infinity and
// not-a-number.
std::string voltageText(double millivolts);

// The command that sets `channel` to `millivolts`.
std::string voltageCommand(Channel channel, double millivolts);

}  // namespace instruments
