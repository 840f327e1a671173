#include "sim/trace.h"

#include <cstdio>

namespace sim {

std::string traceLine(std::string_view call, int returned, const CallStatus& status) {
    char tail[96];
    std::snprintf(tail, sizeof tail, " = %d ibsta=0x%04X iberr=%d ibcntl=%ld", returned,
                  static_cast<unsigned>(status.ibsta), status.iberr, status.ibcntl);
    return std::string(call) + tail;
}

}  // namespace sim
