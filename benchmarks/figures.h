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

// One figure line of four fields: the name (one word), the value with three decimals, the goal
// ("<=2", "<256", or "-" for a figure only reported) and the verdict ("met", "MISSED" or
// "reported").
void printReported(std::string_view name, double value);
void printAtMost(std::string_view name, double value, double goal);
void printBelow(std::string_view name, double value, double goal);

}  // namespace figures
