#include "app/device_file.h"

// A Windows driver reaches its board through its own library, with no device file to check.
std::optional<std::string> boardDeviceFile() {
    return std::nullopt;
}

DeviceFileAccess deviceFileAccess(const std::string&) {
    return {};
}

bool processHoldsOpen(const std::string&) {
    return false;
}
