/*
 * Turns the facts gathered about a device file into lines for the operator. It only chooses and
 * fills texts and asks the system nothing, so its result depends on its arguments and the
 * translation alone. The cases are tested from the most basic to the most specific, and each
 * relies on the earlier ones having been ruled out.
 */
#include "app/device_file.h"

#include "text/translated.h"

using text::translated;

// Returns one line when the file is missing, is no character device or is usable, and two when
// access is denied: the finding, then an indented remedy. The order matters, as the permission
// fields of a missing file are just defaults.
std::vector<std::string> deviceFileLines(const std::string& path, const DeviceFileAccess& access) {
    if (!access.exists)
        return {translated(TEXT_NOOP("DeviceFile",
                                     "%1: missing (is the GPIB driver's kernel module loaded, and "
                                     "board 0 set up with gpib_config?)"),
                           {path})};
    if (!access.notDevice.empty())
        return {translated(TEXT_NOOP("DeviceFile",
                                     "%1: present, but %2, not a character device (is the GPIB "
                                     "driver's kernel module loaded, and board 0 set up with "
                                     "gpib_config?)"),
                           {path, access.notDevice})};
    if (access.userMayReadAndWrite)
        return {translated(TEXT_NOOP("DeviceFile", "%1: present; %2 may read and write it"),
                           {path, access.user})};
    // From here on the user lacks access, and the first line names the owning group by name or
    // number.
    std::vector<std::string> lines = {
        translated(TEXT_NOOP("DeviceFile",
                             "%1: present, but %2 may not read and write it; it belongs to the "
                             "group %3"),
                   {path, access.user, access.group})};
    // With no name, access.group holds the number, which is what groupadd -g takes. For user lab
    // and group 985 the remedy reads "sudo groupadd -g 985 gpib && sudo usermod -a -G gpib lab".
    // The longer text is chosen when joining the group would not be enough, because the mode
    // withholds read or write from it.
    if (!access.groupNamed) {
        lines.back() += translated(TEXT_NOOP("DeviceFile", ", which has no name on this system"));
        lines.push_back(
            "  " +
            translated(access.groupMayReadAndWrite
                           ? TEXT_NOOP("DeviceFile",
                                       "to name that group and add %1 to it: sudo groupadd -g %2 "
                                       "gpib && sudo usermod -a -G gpib %1 (then log in again)")
                           : TEXT_NOOP("DeviceFile",
                                       "to name that group and add %1 to it: sudo groupadd -g %2 "
                                       "gpib && sudo usermod -a -G gpib %1 (then log in again); "
                                       "its mode must also give the group read and write"),
                       {access.user, access.group}));
    } else if (access.groupMayReadAndWrite)
        lines.push_back("  " + translated(TEXT_NOOP("DeviceFile",
                                                    "to add %1 to that group: sudo usermod -a -G "
                                                    "%2 %1 (then log in again)"),
                                          {access.user, access.group}));
    else
        lines.push_back(
            "  " + translated(TEXT_NOOP("DeviceFile",
                                        "nor may the group %1: its mode must give the group read "
                                        "and write (for example a udev rule with GROUP=\"gpib\", "
                                        "MODE=\"0660\"), then add %2 to the group"),
                              {access.group, access.user}));
    return lines;
}
