#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The XDP-926 digital I/O module's two output commands: the whole output byte, or one output line
// switched on or off. Nothing is read back from them.
namespace instruments {

// The output lines, bit 0 of the output byte first.
inline constexpr std::array<std::string_view, 8> kOutputLines{"LD1", "LD2", "LD3", "LD4",
                                                              "LD5", "LD6", "LD7", "LD8"};
// A line's states, by the value the line command writes.
inline constexpr std::array<std::string_view, 2> kLineStates{"OFF", "ON"};

// Sets the output byte to `value`, written in plain decimal.
std::string byteOutputCommand(int32_t value);

// Switches output line `line` (one of kOutputLines) to `state` (0 off, 1 on).
std::string lineOutputCommand(std::string_view line, int state);

}  // namespace instruments
