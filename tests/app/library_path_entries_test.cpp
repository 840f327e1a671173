#include "app/library_path_entries.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const UntrustedFolders kNoFolders{"/nonexistent/here", "/nonexistent/lib", "/nonexistent/bin"};

TEST(LibraryPathEntries, DropEveryEntryTheLoaderWouldReadAsTheCurrentOrTheProgramsFolder) {
    const struct {
        std::string value;
        std::vector<std::string> dropped;
        std::optional<std::string> kept;
    } cases[] = {
        {"", {}, std::nullopt},  // the loader ignores an empty value
        {"/opt/x", {}, "/opt/x"},
        {"/opt/x:/usr/local/lib/gpib/", {}, "/opt/x:/usr/local/lib/gpib/"},
        {":", {"", ""}, std::nullopt},
        {"a::b", {"a", "", "b"}, std::nullopt},
        {"/opt/x:", {""}, "/opt/x"},
        {":/opt/x", {""}, "/opt/x"},
        {"/opt/x::/opt/y", {""}, "/opt/x:/opt/y"},
        {"lib:/opt/x", {"lib"}, "/opt/x"},
        {"./x", {"./x"}, std::nullopt},
        {".", {"."}, std::nullopt},
        {"../lib:/opt/x", {"../lib"}, "/opt/x"},
        // The loader expands $ORIGIN to the program's own folder, wherever it stands.
        {"$ORIGIN/../lib:/opt/x", {"$ORIGIN/../lib"}, "/opt/x"},
        {"/$ORIGIN:/opt/x", {"/$ORIGIN"}, "/opt/x"},
        {"/opt/${ORIGIN}/..", {"/opt/${ORIGIN}/.."}, std::nullopt},
        {"/opt/$LIB", {"/opt/$LIB"}, std::nullopt},
        {"~/lib", {"~/lib"}, std::nullopt},
        {" /opt/x", {" /opt/x"}, std::nullopt},
        // /proc names the current folder (/proc/self/cwd) and the program's (/proc/self/exe/..)
        // of whichever process reads it, however it is spelt.
        {"/proc/self/cwd:/opt/x", {"/proc/self/cwd"}, "/opt/x"},
        {"/proc/self/cwd/lib", {"/proc/self/cwd/lib"}, std::nullopt},
        {"/proc/thread-self/cwd", {"/proc/thread-self/cwd"}, std::nullopt},
        {"/proc/1/root/usr/lib", {"/proc/1/root/usr/lib"}, std::nullopt},
        {"/proc", {"/proc"}, std::nullopt},
        {"//proc/self/cwd", {"//proc/self/cwd"}, std::nullopt},
        {"/./proc/self/cwd", {"/./proc/self/cwd"}, std::nullopt},
        {"/usr/../proc/self/cwd", {"/usr/../proc/self/cwd"}, std::nullopt},
        {"/procs/lib", {}, "/procs/lib"},
        // ';' separates entries as ':' does.
        {"/opt/x;lib", {"lib"}, "/opt/x"},
        {"/opt/x;", {""}, "/opt/x"},
        {"/opt/x;/opt/y", {}, "/opt/x:/opt/y"},
        {"a\nb:/opt/y", {"a\nb"}, "/opt/y"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        const LibraryPathEntries entries = splitLibraryPath(c.value, kNoFolders);
        EXPECT_EQ(entries.dropped, c.dropped);
        EXPECT_EQ(entries.kept, c.kept);
        // What is kept is dropped no further: the program, started again with it, goes on.
        if (entries.kept) {
            EXPECT_TRUE(splitLibraryPath(*entries.kept, kNoFolders).dropped.empty());
        }
    }
}

// Without /proc the program's folder cannot be known (nor, rarely, the current one): no entry can
// be shown not to name it, so not one is kept, however safe it looks.
TEST(LibraryPathEntries, DropEveryEntryWhenAFolderCannotBeKnown) {
    const UntrustedFolders unknown[] = {{"/nonexistent/here", std::nullopt, "/nonexistent/bin"},
                                        {std::nullopt, "/nonexistent/lib", "/nonexistent/bin"},
                                        {"/nonexistent/here", "/nonexistent/lib", std::nullopt}};
    for (const UntrustedFolders& folders : unknown) {
        SCOPED_TRACE(!folders.program   ? "program unknown"
                     : !folders.current ? "current unknown"
                                        : "command unknown");
        EXPECT_EQ(splitLibraryPath("/opt/x", folders).dropped, std::vector<std::string>{"/opt/x"});
        const LibraryPathEntries entries = splitLibraryPath("/usr/lib:lib:/opt/x/", folders);
        EXPECT_EQ(entries.dropped, (std::vector<std::string>{"/usr/lib", "lib", "/opt/x/"}));
        EXPECT_EQ(entries.kept, std::nullopt);
        EXPECT_TRUE(splitLibraryPath("", folders).dropped.empty());
    }
}

// A folder tree: here/ (the current folder) with lib/ in it, bin/ (the program's), commands/ (where
// the link it was started by lies), symbolic links to them and one into /proc.
class LibraryPathFolders : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "library-path-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = fs::canonical(pattern);
        fs::create_directories(root_ / "here/lib");
        fs::create_directories(root_ / "bin");
        fs::create_directories(root_ / "commands");
        fs::create_directory_symlink("../commands", root_ / "here/to-commands");
        fs::create_directory_symlink(root_ / "here", root_ / "to-here");
        fs::create_directory_symlink("../bin", root_ / "here/to-bin");
        fs::create_directory_symlink("/proc/self/cwd", root_ / "to-proc");
        fs::create_directory_symlink("to-proc", root_ / "to-to-proc");
    }
    void TearDown() override { fs::remove_all(root_); }

    // `entry` below the tree's root.
    std::string at(const std::string& entry) const { return (root_ / entry).string(); }
    UntrustedFolders folders() const { return {root_ / "here", root_ / "bin", root_ / "commands"}; }

    fs::path root_;
};

TEST_F(LibraryPathFolders, DropEveryAbsoluteNameOfTheCurrentAndTheProgramsFolder) {
    const struct {
        std::string entry;
        bool kept;
    } cases[] = {
        {"here", false},
        {"here/", false},
        {"here/.", false},
        {"here/lib/..", false},
        {"to-here", false},
        {"to-here/", false},
        // Anyone who can write the current folder can make "none" there.
        {"here/none/..", false},
        {"bin", false},
        {"here/to-bin", false},
        {"bin/../bin", false},
        {"commands", false},
        {"here/to-commands", false},
        // A link into /proc follows whichever process reads it.
        {"to-proc", false},
        {"to-proc/lib", false},
        {"to-to-proc/lib", false},
        // Folders below or beside them are the operator's to name.
        {"here/lib", true},
        {"to-here/lib", true},
        {"bin/../lib", true},
        {"other", true},
        {"other/none/..", true},
    };
    for (const auto& c : cases) {
        const std::string entry = at(c.entry);
        SCOPED_TRACE(entry);
        const LibraryPathEntries entries = splitLibraryPath(entry, folders());
        EXPECT_EQ(entries.kept.has_value(), c.kept);
        EXPECT_EQ(entries.dropped.empty(), c.kept);
    }
}

}  // namespace
