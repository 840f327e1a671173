// How the loader looks for a library on Windows, and what it reports when none loads.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include "gpib/library_driver.h"

namespace {

using gpib::LibraryDriver;

constexpr const char* completeLibrary = FAKE_COMPLETE_PATH;
// Copies of the complete fake under the drivers' names: one made beside this program by the
// build, one made here in a folder of the build's own that the test makes its current folder.
constexpr const char* besideProgram = PLANTED_BESIDE_PROGRAM_PATH;
constexpr const char* currentFolder = PLANT_FOLDER;

std::string utf8(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return {reinterpret_cast<const char*>(text.data()), text.size()};
}

// A fresh copy of the complete fake. Removed first: GCC 12's copy_file refuses to overwrite on
// Windows.
void plantCompleteFake(const std::filesystem::path& copy) {
    std::filesystem::create_directories(copy.parent_path());
    std::filesystem::remove(copy);
    std::filesystem::copy_file(completeLibrary, copy);
}

// What the system says about an error code, as UTF-8 without its line end.
std::string systemText(DWORD code) {
    wchar_t text[512];
    const DWORD length =
        FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0,
                       text, static_cast<DWORD>(std::size(text)), nullptr);
    std::string narrow = utf8(std::filesystem::path(std::wstring(text, length)));
    while (!narrow.empty() && (narrow.back() == '\n' || narrow.back() == '\r')) narrow.pop_back();
    return narrow;
}

TEST(LibraryDriverOnWindows, LooksForTheDriversInTheSystemFolderOnly) {
    const std::filesystem::path startFolder = std::filesystem::current_path();
    const std::filesystem::path planted(currentFolder);
    for (const std::string& name : gpib::defaultLibraryNames()) plantCompleteFake(planted / name);
    std::filesystem::current_path(planted);
    LibraryDriver driver(gpib::defaultLibraryNames());

    EXPECT_EQ(driver.ibdev(0, 2, 0, 12, 1, 0x80D), -1);
    std::filesystem::current_path(startFolder);

    const std::string notFound = systemText(ERROR_MOD_NOT_FOUND);
    ASSERT_FALSE(notFound.empty());
    EXPECT_EQ(
        driver.loadReport().passedOver,
        (std::vector<gpib::LoadAttempt>{{"ni4882.dll", notFound}, {"gpib-32.dll", notFound}}));

    // The copies load by path, so it was the search that kept them out. This comes last: Windows
    // hands a load by name a library of that name that is already loaded.
    for (const std::string& copy : {utf8(planted / "gpib-32.dll"), std::string(besideProgram)}) {
        SCOPED_TRACE(copy);
        LibraryDriver byPath({copy});
        EXPECT_EQ(byPath.ibsic(0), gpib::sta::CMPL);
        EXPECT_TRUE(byPath.loadReport().loaded());
    }
}

TEST(LibraryDriverOnWindows, LoadsAnAbsolutePathGivenInUtf8) {
    const std::filesystem::path copy =
        std::filesystem::path(currentFolder) / u8"ドライバ" / u8"試験.dll";
    plantCompleteFake(copy);
    LibraryDriver driver({utf8(copy)});

    EXPECT_EQ(driver.ibsic(0), gpib::sta::CMPL);
    const std::string loadedPath = driver.loadReport().loadedPath;
    EXPECT_TRUE(std::filesystem::equivalent(
        std::filesystem::path(std::u8string(loadedPath.begin(), loadedPath.end())), copy));
}

TEST(LibraryDriverOnWindows, TriesNoPathThatDependsOnTheCurrentFolderOrDrive) {
    const std::string absent = std::string(currentFolder) + "/absent.dll";
    const std::vector<std::string> names = {
        ".\\gpib-32.dll", "./gpib-32.dll", "lib\\gpib-32.dll", "C:gpib-32.dll", "\\gpib-32.dll",
        "\xff\xfe.dll",   absent};
    LibraryDriver driver(names);

    EXPECT_EQ(driver.ibdev(0, 2, 0, 12, 1, 0x80D), -1);

    const std::string notTried =
        "not tried: only a bare library name or an absolute path is loaded";
    EXPECT_EQ(
        driver.loadReport().passedOver,
        (std::vector<gpib::LoadAttempt>{{".\\gpib-32.dll", notTried},
                                        {"./gpib-32.dll", notTried},
                                        {"lib\\gpib-32.dll", notTried},
                                        {"C:gpib-32.dll", notTried},
                                        {"\\gpib-32.dll", notTried},
                                        {"\xff\xfe.dll", "not tried: the name is not valid UTF-8"},
                                        {absent, systemText(ERROR_MOD_NOT_FOUND)}}));
}

}  // namespace
