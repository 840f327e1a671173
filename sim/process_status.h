#pragma once

#include "gpib/call_record.h"

namespace sim {

// Copies a call's status into the process-wide variables ibsta, iberr, ibcnt and ibcntl that
// the bench library exports, as linux-gpib's library sets them after every call.
void publishStatus(const gpib::CallStatus& status);

// What an iberr code means, in one line; a line saying the code is unknown for any other.
const char* errorText(int iberr);

}  // namespace sim
