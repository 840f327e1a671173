#include "sim/transfer_time.h"

namespace sim {

std::chrono::microseconds transferDuration(long bytes) {
    return std::chrono::microseconds(bytes);  // 1 µs a byte
}

}  // namespace sim
