/*
 * Answers the device file questions on Linux from stat, the user and group databases and
 * /proc/self/fd. Each call asks the system afresh and keeps no state, so an answer holds only for
 * the moment of the call.
 */
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "app/device_file.h"
#include "gpib/file_kind.h"

std::optional<std::string> boardDeviceFile() {
    return "/dev/gpib0";
}

DeviceFileAccess deviceFileAccess(const std::string& path) {
    DeviceFileAccess access;
    struct stat status {};
    // Any failure of stat, not just a missing file, returns the defaults with exists false.
    if (stat(path.c_str(), &status) != 0) return access;
    access.exists = true;
    if (!S_ISCHR(status.st_mode))
        access.notDevice = gpib::fileKind(std::filesystem::status(path).type());
    access.userMayReadAndWrite = ::access(path.c_str(), R_OK | W_OK) == 0;
    const struct group* owner = getgrgid(status.st_gid);
    access.groupNamed = owner != nullptr;
    access.group = owner != nullptr ? owner->gr_name : std::to_string(status.st_gid);
    // Both bits are needed: mode 0660 passes, 0640 does not.
    access.groupMayReadAndWrite =
        (status.st_mode & S_IRGRP) != 0 && (status.st_mode & S_IWGRP) != 0;
    const struct passwd* user = getpwuid(geteuid());
    access.user = user != nullptr ? user->pw_name : std::to_string(geteuid());
    return access;
}

bool processHoldsOpen(const std::string& path) {
    struct stat file {};
    if (stat(path.c_str(), &file) != 0) return false;
    // Each entry of /proc/self/fd is a link to a file the process has open.
    std::error_code error;
    // If the folder cannot be opened, the loop has no entries and the answer is false.
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", error)) {
        struct stat opened {};
        // Device and inode numbers together identify a file, so one opened under another name
        // still matches.
        if (stat(entry.path().c_str(), &opened) == 0 && opened.st_dev == file.st_dev &&
            opened.st_ino == file.st_ino)
            return true;
    }
    return false;
}
