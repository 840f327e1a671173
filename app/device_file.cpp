#include "app/device_file.h"

std::vector<std::string> deviceFileLines(const std::string& path, const DeviceFileAccess& access) {
    if (!access.exists)
        return {path +
                ": missing (is the GPIB driver's kernel module loaded, and board 0 set up "
                "with gpib_config?)"};
    if (!access.notDevice.empty())
        return {path + ": present, but " + access.notDevice +
                ", not a character device (is the GPIB driver's kernel module loaded, and board 0 "
                "set up with gpib_config?)"};
    if (access.userMayReadAndWrite)
        return {path + ": present; " + access.user + " may read and write it"};
    std::vector<std::string> lines = {path + ": present, but " + access.user +
                                      " may not read and write it; it belongs to the group " +
                                      access.group};
    if (!access.groupNamed) {
        lines.back() += ", which has no name on this system";
        lines.push_back("  to name that group and add " + access.user +
                        " to it: sudo groupadd -g " + access.group +
                        " gpib && sudo usermod -a -G gpib " + access.user + " (then log in again)" +
                        (access.groupMayReadAndWrite
                             ? ""
                             : "; its mode must also give the group read and write"));
    } else if (access.groupMayReadAndWrite)
        lines.push_back("  to add " + access.user + " to that group: sudo usermod -a -G " +
                        access.group + " " + access.user + " (then log in again)");
    else
        lines.push_back("  nor may the group " + access.group +
                        ": its mode must give the group read and write (for example a udev rule "
                        "with GROUP=\"gpib\", MODE=\"0660\"), then add " +
                        access.user + " to the group");
    return lines;
}
