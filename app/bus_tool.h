#pragma once

#include <ostream>

#include "bus/mgpni.h"
#include "options/tool_request.h"

// Runs a tool as a press runs: board 0 and the device brought online with the panel's connection
// procedure, the tool's transfers, and everything taken offline again, whatever failed. `out` gets
// the reply's bytes exactly, however many reads they take (serial poll and SRQ wait: the status
// byte in decimal and a newline), `steps` each step with its status text. Returns the exit status:
// 0 when every step succeeded, 1 when one failed (taking the bus offline among them), the driver
// lacks the tool's call or the wait timed out.
int runBusTool(bus::MGPNI& gp, const options::ToolRequest& request, std::ostream& out,
               std::ostream& steps);
