#include "app/library_path_entries.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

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
        // ';' separates entries as ':' does.
        {"/opt/x;lib", {"lib"}, "/opt/x"},
        {"/opt/x;", {""}, "/opt/x"},
        {"/opt/x;/opt/y", {}, "/opt/x:/opt/y"},
        {"a\nb:/opt/y", {"a\nb"}, "/opt/y"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        const LibraryPathEntries entries = splitLibraryPath(c.value);
        EXPECT_EQ(entries.dropped, c.dropped);
        EXPECT_EQ(entries.kept, c.kept);
        // What is kept is dropped no further: the program, started again with it, goes on.
        if (entries.kept) {
            EXPECT_TRUE(splitLibraryPath(*entries.kept).dropped.empty());
        }
    }
}

}  // namespace
