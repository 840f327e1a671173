/*
 * Turns clock readings into microseconds, samples into medians, and results into lines of aligned
 * columns. The three print functions differ only in the goal and verdict they hand to printLine,
 * so the layout is kept in one place. A missed goal changes the verdict word and nothing else.
 */
#include "benchmarks/figures.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string>

namespace figures {

namespace {

// The line's four fields: name, value (three decimals), goal ("-" when there is none), verdict.
void printLine(std::string_view name, double value, const std::string& goal, const char* verdict) {
    // The name's length is passed along because a string_view need not end in a null.
    std::printf("%-40.*s %12.3f %9s %s\n", int(name.size()), name.data(), value, goal.c_str(),
                verdict);
    std::fflush(stdout);
}

std::string goalText(const char* relation, double goal) {
    // %g drops trailing zeros: 1.3 gives "<=1.3" and 256 gives "<256".
    char text[32];
    std::snprintf(text, sizeof text, "%s%g", relation, goal);
    return text;
}

}  // namespace

double microseconds(Clock::time_point start, Clock::time_point end) {
    return std::chrono::duration<double, std::micro>(end - start).count();
}

double median(const std::vector<double>& samples, std::size_t first, std::size_t last) {
    if (first >= last || last > samples.size())
        throw std::out_of_range("median of an empty or outside range");
    // nth_element reorders what it works on, so it gets a copy and the caller's samples keep their
    // order.
    std::vector<double> part(samples.begin() + static_cast<std::ptrdiff_t>(first),
                             samples.begin() + static_cast<std::ptrdiff_t>(last));
    const auto middle = part.begin() + static_cast<std::ptrdiff_t>(part.size() / 2);
    std::nth_element(part.begin(), middle, part.end());
    if (part.size() % 2 == 1) return *middle;
    // With an even count, everything before `middle` is no larger than it, so the largest there is
    // the other middle value. For 4, 1, 3, 2 `middle` holds 3, the largest before it is 2, and the
    // median is 2.5.
    return (*middle + *std::max_element(part.begin(), middle)) / 2;
}

double median(const std::vector<double>& samples) {
    return median(samples, 0, samples.size());
}

void printReported(std::string_view name, double value) {
    printLine(name, value, "-", "reported");
}

// A value equal to the goal meets it here, but not in printBelow; a NaN is MISSED in both.
void printAtMost(std::string_view name, double value, double goal) {
    printLine(name, value, goalText("<=", goal), value <= goal ? "met" : "MISSED");
}

void printBelow(std::string_view name, double value, double goal) {
    printLine(name, value, goalText("<", goal), value < goal ? "met" : "MISSED");
}

}  // namespace figures
