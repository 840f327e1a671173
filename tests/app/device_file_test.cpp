// What the set-up check says of board 0's device file, and what it reads from the system.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/device_file.h"

namespace {

// The lines are made from a filled-in struct, so users, groups and modes that this machine lacks
// can be tried without touching the system.
TEST(DeviceFileLines, SayWhetherTheFileIsThereAndWhatToDoWhenItCannotBeUsed) {
    const struct {
        const char* name;
        // The braces fill it by position: present, what it is if no device, whether the user may
        // use it, its group, whether that group has a name, whether the group may use it, and the
        // user. Empty braces stand for a missing file.
        DeviceFileAccess access;
        std::vector<std::string> lines;
    } cases[] = {
        {"a folder",
         {true, "a folder", false, "", true, false, ""},
         {"/dev/gpib0: present, but a folder, not a character device (is the GPIB driver's kernel "
          "module loaded, and board 0 set up with gpib_config?)"}},
        {"a group with no name",
         {true, "", false, "4242", false, true, "ann"},
         {"/dev/gpib0: present, but ann may not read and write it; it belongs to the group 4242, "
          "which has no name on this system",
          "  to name that group and add ann to it: sudo groupadd -g 4242 gpib && sudo usermod -a "
          "-G gpib ann (then log in again)"}},
        {"missing",
         {},
         {"/dev/gpib0: missing (is the GPIB driver's kernel module loaded, and board 0 set up with "
          "gpib_config?)"}},
        {"usable",
         {true, "", true, "gpib", true, true, "ann"},
         {"/dev/gpib0: present; ann may read and write it"}},
        {"the group may use it",
         {true, "", false, "gpib", true, true, "ann"},
         {"/dev/gpib0: present, but ann may not read and write it; it belongs to the group gpib",
          "  to add ann to that group: sudo usermod -a -G gpib ann (then log in again)"}},
        {"the group may not use it either",
         {true, "", false, "root", true, false, "ann"},
         {"/dev/gpib0: present, but ann may not read and write it; it belongs to the group root",
          "  nor may the group root: its mode must give the group read and write (for example a "
          "udev rule with GROUP=\"gpib\", MODE=\"0660\"), then add ann to the group"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Whole vectors are compared, so a line of advice too many fails as well: "usable" must
        // give one line and no advice.
        EXPECT_EQ(deviceFileLines("/dev/gpib0", c.access), c.lines);
    }
}

TEST(DeviceFileAccess, ReadsTheFilesOwnerAndMode) {
    const std::string path = testing::TempDir() + "device_file_test.gpib0";
    // A file left by an earlier run would make the check for a missing file fail.
    std::filesystem::remove(path);
    EXPECT_FALSE(deviceFileAccess(path).exists);
    // The temporary stream closes at the end of this statement, so the file exists with its one
    // byte before its mode is set.
    std::ofstream(path).put('x');
    namespace fs = std::filesystem;
    // Set outright, because the mode of a newly created file depends on the umask.
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                              fs::perms::group_write);
    // A snapshot: the later change of mode does not reach it, which is why the narrower mode is
    // read with a new call.
    const DeviceFileAccess access = deviceFileAccess(path);
    EXPECT_TRUE(access.exists);
    EXPECT_TRUE(access.userMayReadAndWrite);  // the test's own file
    EXPECT_TRUE(access.groupMayReadAndWrite);
    // The names differ from machine to machine, so the test asks just that they are found.
    EXPECT_FALSE(access.group.empty());
    EXPECT_FALSE(access.user.empty());
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_FALSE(deviceFileAccess(path).groupMayReadAndWrite);
    // What is not a character device is named for what it is.
    EXPECT_EQ(access.notDevice, "a regular file");
    EXPECT_EQ(deviceFileAccess(testing::TempDir()).notDevice, "a folder");
    EXPECT_EQ(deviceFileAccess("/dev/null").notDevice, "");
}

// A driver that uses its device file holds it open while its board is online.
TEST(ProcessHoldsOpen, TellsAFileThisProcessHasOpenFromOneItHasNot) {
    const std::filesystem::path folder = testing::TempDir();
    const std::string held = (folder / "held-device").string();
    const std::string closed = (folder / "closed-device").string();
    // Written and closed in one statement: the file exists but is not held, which sets it apart
    // from the path below that does not exist.
    std::ofstream(closed) << "x";
    EXPECT_FALSE(processHoldsOpen(closed));
    EXPECT_FALSE(processHoldsOpen((folder / "no-such-device").string()));
    {
        // Opening the stream creates the file, and the end of this block closes it.
        std::ofstream open(held);
        EXPECT_TRUE(processHoldsOpen(held));
        // Asked while the other file is open, so an answer that merely noticed some open file
        // would fail here.
        EXPECT_FALSE(processHoldsOpen(closed));
    }
    // The file is still on disk at this point, so the answer must come from the closed stream and
    // not from a missing path.
    EXPECT_FALSE(processHoldsOpen(held));
    std::filesystem::remove(held);
    std::filesystem::remove(closed);
}

}  // namespace
