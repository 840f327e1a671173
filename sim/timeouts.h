#pragma once

#include <chrono>

namespace sim {

// How long a device with this timeout code (1..17) waits before it gives up; code 0 (no timeout)
// would wait forever, and the bench waits 3 s instead so that a run never hangs.
std::chrono::microseconds timeoutDuration(int code);

// How long the bus is busy moving this many bytes.
std::chrono::microseconds transferDuration(long bytes);

}  // namespace sim
