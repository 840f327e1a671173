/*
 * Looks timeout codes up in a fixed table and charges bus time at one rate for each byte, keeping
 * no state between calls.
 */
#include "sim/timeouts.h"

#include <array>

namespace sim {

std::optional<std::chrono::microseconds> timeoutDuration(int code) {
    using std::chrono::microseconds;
    static constexpr std::array<long long, kLongestTimeoutCode + 1> kMicroseconds{
        0,  // 0: no timeout
        10,
        30,
        100,
        300,  // 1..4: 10 µs .. 300 µs
        1'000,
        3'000,
        10'000,
        30'000,  // 5..8: 1 ms .. 30 ms
        100'000,
        300'000,
        1'000'000,
        3'000'000,  // 9..12: 100 ms .. 3 s
        10'000'000,
        30'000'000,
        100'000'000,
        300'000'000,    // 13..16: 10 s .. 300 s
        1'000'000'000,  // 17: 1000 s
    };
    // The code itself is the index, so 11 gives 1'000'000 µs; entry 0 only keeps the rest aligned
    // and is never returned.
    if (code <= 0 || code > kLongestTimeoutCode) return std::nullopt;
    return microseconds(kMicroseconds[static_cast<std::size_t>(code)]);
}

std::chrono::microseconds transferDuration(long bytes) {
    return std::chrono::microseconds(bytes);  // 1 µs a byte
}

}  // namespace sim
