#pragma once

#include <optional>
#include <string>
#include <vector>

// What the system says of a GPIB driver's device file for the user running the program.
struct DeviceFileAccess {
    bool exists = false;
    std::string notDevice;  // what the file is instead of a character device; empty when it is one
    bool userMayReadAndWrite = false;
    std::string group;  // the group that owns the file, by its name or, with none, its number
    bool groupNamed = true;
    bool groupMayReadAndWrite = false;
    std::string user;
};

// Lines of the set-up check about the file: whether it is there, whether this user may use it,
// and if not what to do.
std::vector<std::string> deviceFileLines(const std::string& path, const DeviceFileAccess& access);

// The device file of board 0 on this system, nullopt where a driver has none (Windows).
std::optional<std::string> boardDeviceFile();

// What the system says of the file at path.
DeviceFileAccess deviceFileAccess(const std::string& path);

// Whether this process has the file at path open. A driver that reaches its board through the
// device file holds it open while the board is online.
bool processHoldsOpen(const std::string& path);
