#pragma once

#include <array>
#include <chrono>
#include <optional>

namespace gpib {

// The timeout codes of ibtmo (and of ibdev's and ibconfig's tmo) by the time each waits, code 0
// (TNONE) first, which waits as long as it takes; then T10us, T30us, T100us and so on up to
// T1000s, each three or ten/three times the one before.
inline constexpr std::array<std::chrono::microseconds, 18> kTimeoutDurations{
    std::chrono::microseconds(0),   std::chrono::microseconds(10),  std::chrono::microseconds(30),
    std::chrono::microseconds(100), std::chrono::microseconds(300), std::chrono::milliseconds(1),
    std::chrono::milliseconds(3),   std::chrono::milliseconds(10),  std::chrono::milliseconds(30),
    std::chrono::milliseconds(100), std::chrono::milliseconds(300), std::chrono::seconds(1),
    std::chrono::seconds(3),        std::chrono::seconds(10),       std::chrono::seconds(30),
    std::chrono::seconds(100),      std::chrono::seconds(300),      std::chrono::seconds(1000),
};

// The codes run from 0 (none) to this.
constexpr int kLongestTimeoutCode = int(kTimeoutDurations.size()) - 1;

// How long a call with this timeout code waits before it gives up; nullopt for code 0, which
// waits as long as it takes, and for a code out of range.
constexpr std::optional<std::chrono::microseconds> timeoutDuration(int code) {
    if (code <= 0 || code > kLongestTimeoutCode) return std::nullopt;
    return kTimeoutDurations[static_cast<std::size_t>(code)];
}

// The code of the shortest timeout that waits at least `wait`; 0 (none) for no time or less and
// for a wait longer than the longest code's.
constexpr int timeoutCode(std::chrono::microseconds wait) {
    if (wait <= std::chrono::microseconds::zero()) return 0;
    for (int code = 1; code <= kLongestTimeoutCode; ++code)
        if (kTimeoutDurations[static_cast<std::size_t>(code)] >= wait) return code;
    return 0;
}

}  // namespace gpib
