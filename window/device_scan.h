#pragma once

#include <QString>

#include <cstdint>
#include <vector>

#include "window/tool_context.h"

// What a scan of the bus found: the addresses where a listener answered, or why it found nothing.
struct DeviceScan {
    enum class Outcome { scanned, driverLacksCall, failed };
    Outcome outcome = Outcome::scanned;
    std::vector<int> listeners;
    // failed: which step failed, with its status text, in one sentence.
    QString failure;
};

// The primary addresses a scan asks, the PC's own 0 left out.
inline constexpr int16_t kFirstScannedAddress = 1;

// Brings board 0 online as a press brings it, asks each address from kFirstScannedAddress up
// whether a listener answers, and takes the board offline again. The log gets the procedure's
// lines and one line of what was found. A failed step ends the scan as a failed press ends, with
// the bus left as the failure left it.
DeviceScan scanDevices(const ToolContext& tool);
