#pragma once

#include <chrono>

namespace sim {

// How long the bus is busy moving this many bytes.
std::chrono::microseconds transferDuration(long bytes);

}  // namespace sim
