#pragma once

#include <string>
#include <string_view>

#include "sim/call_status.h"

namespace sim {

// One trace line: the call as written (name and arguments), what it returned, and its status, e.g.
//   ibrd(16, "5\r\n", 100) = 8448 ibsta=0x2100 iberr=0 ibcntl=3
std::string traceLine(std::string_view call, int returned, const CallStatus& status);

}  // namespace sim
