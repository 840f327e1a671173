#pragma once

#include <chrono>
#include <optional>

namespace sim {

// The timeout codes run from 0 (none) to this.
constexpr int kLongestTimeoutCode = 17;

// How long a call with this timeout code (1..17) waits before it gives up; nullopt for code 0,
// which waits as long as it takes (a code out of range is refused before it is kept).
std::optional<std::chrono::microseconds> timeoutDuration(int code);

// How long the bus is busy moving this many bytes.
std::chrono::microseconds transferDuration(long bytes);

}  // namespace sim
