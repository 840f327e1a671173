// How the loader looks for a library on Windows, and what it says when none loads.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include "gpib/library_driver.h"
#include "tests/gpib/failure_messages.h"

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

// Fails the test unless message holds every line in this order.
void expectLinesInOrder(const std::string& message, const std::vector<std::string>& lines) {
    std::size_t position = 0;
    for (const std::string& expected : lines) {
        const std::size_t found = message.find(expected, position);
        EXPECT_NE(found, std::string::npos) << "missing or out of order: " << expected << "\n"
                                            << message;
        if (found != std::string::npos) position = found + expected.size();
    }
}

TEST(LibraryDriverOnWindows, LooksForTheDriversInTheSystemFolderOnly) {
    const std::filesystem::path startFolder = std::filesystem::current_path();
    const std::filesystem::path planted(currentFolder);
    for (const std::string& name : gpib::defaultLibraryNames()) plantCompleteFake(planted / name);
    std::filesystem::current_path(planted);
    FailureMessages failures;
    LibraryDriver driver(gpib::defaultLibraryNames(), failures.handler());

    EXPECT_EQ(driver.ibdev(0, 2, 0, 12, 1, 0x80D), -1);
    std::filesystem::current_path(startFolder);

    ASSERT_EQ(failures.received.size(), 1u);
    const std::string notFound = systemText(ERROR_MOD_NOT_FOUND);
    ASSERT_FALSE(notFound.empty());
    expectLinesInOrder(failures.received[0],
                       {"  ni4882.dll (" + notFound + ")\n", "  gpib-32.dll (" + notFound + ")\n",
                        "Install an NI-488.2-compatible GPIB driver", "system folder only"});
    EXPECT_EQ(failures.received[0].find("LD_LIBRARY_PATH"), std::string::npos);

    // The copies load by path, so it was the search that kept them out. This comes last: Windows
    // hands a load by name a library of that name that is already loaded.
    for (const std::string& copy : {utf8(planted / "gpib-32.dll"), std::string(besideProgram)}) {
        SCOPED_TRACE(copy);
        FailureMessages byPathFailures;
        LibraryDriver byPath({copy}, byPathFailures.handler());
        EXPECT_EQ(byPath.ibsic(0), gpib::sta::CMPL);
        EXPECT_TRUE(byPathFailures.received.empty());
    }
}

TEST(LibraryDriverOnWindows, LoadsAnAbsolutePathGivenInUtf8) {
    const std::filesystem::path copy =
        std::filesystem::path(currentFolder) / u8"ドライバ" / u8"試験.dll";
    plantCompleteFake(copy);
    FailureMessages failures;
    LibraryDriver driver({utf8(copy)}, failures.handler());

    EXPECT_EQ(driver.ibsic(0), gpib::sta::CMPL);
    EXPECT_TRUE(failures.received.empty());
}

TEST(LibraryDriverOnWindows, TriesNoPathThatDependsOnTheCurrentFolderOrDrive) {
    const std::string absent = std::string(currentFolder) + "/absent.dll";
    const std::vector<std::string> names = {
        ".\\gpib-32.dll", "./gpib-32.dll", "lib\\gpib-32.dll", "C:gpib-32.dll", "\\gpib-32.dll",
        "\xff\xfe.dll",   absent};
    FailureMessages failures;
    LibraryDriver driver(names, failures.handler());

    EXPECT_EQ(driver.ibdev(0, 2, 0, 12, 1, 0x80D), -1);

    ASSERT_EQ(failures.received.size(), 1u);
    const std::string notTried =
        " (not tried: only a bare library name or an absolute path is "
        "loaded)\n";
    expectLinesInOrder(
        failures.received[0],
        {"  .\\gpib-32.dll" + notTried, "  ./gpib-32.dll" + notTried,
         "  lib\\gpib-32.dll" + notTried, "  C:gpib-32.dll" + notTried,
         "  \\gpib-32.dll" + notTried, "  \xff\xfe.dll (not tried: the name is not valid UTF-8)\n",
         "  " + absent + " (" + systemText(ERROR_MOD_NOT_FOUND) + ")\n"});
}

}  // namespace
