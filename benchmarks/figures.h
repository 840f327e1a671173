#pragma once

#include <chrono>
#include <string_view>
#include <vector>

// What the benchmark programs share: a clock, medians and the figure lines.
namespace figures {

using Clock = std::chrono::steady_clock;

// Microseconds between two readings of the clock.
double microseconds(Clock::time_point start, Clock::time_point end);

// The median of the samples [first, last) of `samples` (0-based, last excluded).
double median(const std::vector<double>& samples, std::size_t first, std::size_t last);
double median(const std::vector<double>& samples);

// One figure line: the name, the value, then its goal and whether the value meets it.
void printReported(std::string_view name, double value);
void printAtMost(std::string_view name, double value, double goal);
void printBelow(std::string_view name, double value, double goal);

}  // namespace figures
