#include "instruments/zaq415.h"

#include <optional>

#include "numbers/numbers.h"

namespace instruments {
namespace {

// The range at `index`; nullptr outside 0..5.
const OutputRange* outputRange(int16_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= kOutputRanges.size()) return nullptr;
    return &kOutputRanges[static_cast<std::size_t>(index)];
}

// The beginnings of the two commands of a channel, each followed by its value.
struct ChannelCommands {
    std::string_view range;
    std::string_view voltage;
};

ChannelCommands commandsOf(Channel channel) {
    if (channel == Channel::CH0) return {":CONF:OUT CH0,", ":OUT CH0,"};
    return {":CONF:OUT CH1,", ":OUT CH1,"};
}

}  // namespace

int16_t RangeZeroPosition(int16_t range) {
    const OutputRange* known = outputRange(range);
    return known ? known->zeroPosition : int16_t{0};
}

double PositionToMillivolts(int16_t range, int16_t position) {
    const OutputRange* known = outputRange(range);
    if (!known) return 0.0;
    // The difference is taken in int, which holds every one of them exactly, so no position can
    // wrap around; for the slider's 0..4095 it is the same as in 16 bits. Its product with a step
    // of 5, 2.5 or 1.25 mV is exact in a double.
    return (position - known->zeroPosition) * known->millivoltsPerStep;
}

std::string_view RangeCode(int16_t range) {
    const OutputRange* known = outputRange(range);
    return known ? known->code : std::string_view();
}

std::string rangeCommand(Channel channel, int16_t range) {
    return std::string(commandsOf(channel).range) + std::string(RangeCode(range)) + ",V11";
}

std::string voltageText(double millivolts) {
    return voltageNumberText(millivolts).value_or(std::string());
}

std::string voltageCommand(Channel channel, double millivolts) {
    return std::string(commandsOf(channel).voltage) + voltageText(millivolts);
}

}  // namespace instruments
