#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

#include "sim/call_record.h"

namespace sim {

// A call's record as one trace line: the call as written, with the bytes moved quoted in the
// buffer's place, what it returned, and its status, e.g.
//   ibrd(16, "5\r\n", 100) = 8448 ibsta=0x2100 iberr=0 ibcntl=3
std::string traceLine(const CallRecord& record);

// Writes the record's trace line, so that a test's failure shows the call readably.
std::ostream& operator<<(std::ostream& out, const CallRecord& record);

}  // namespace sim
