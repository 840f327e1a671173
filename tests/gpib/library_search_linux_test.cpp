// How the loader looks for a library on Linux, and what it reports when none loads.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gpib/library_driver.h"

namespace {

using gpib::LibraryDriver;

constexpr const char* completeLibrary = FAKE_COMPLETE_PATH;

TEST(LibraryDriverNothingLoads, TheReportNamesEveryLibraryTriedWithItsReason) {
    // A relative path is never tried, even where it would name a loadable library.
    const std::filesystem::path complete(completeLibrary);
    const std::filesystem::path startDirectory = std::filesystem::current_path();
    std::filesystem::current_path(complete.parent_path());
    const std::string relative = "./" + complete.filename().string();
    LibraryDriver driver({"libgpib-absent.so.0", "/nonexistent/libgpib.so.0", relative});

    driver.ibdev(0, 2, 0, 12, 1, 0x80D);
    std::filesystem::current_path(startDirectory);

    const gpib::LoadReport& report = driver.loadReport();
    EXPECT_FALSE(report.loaded());
    EXPECT_EQ(report.loadedPath, "");
    ASSERT_EQ(report.passedOver.size(), 3u);
    const std::vector<gpib::LoadAttempt> expected = {
        {"libgpib-absent.so.0", "libgpib-absent.so.0: cannot open shared object file"},
        {"/nonexistent/libgpib.so.0", "/nonexistent/libgpib.so.0: cannot open shared object file"},
        {relative, "not tried: only a bare library name or an absolute path is loaded"}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(report.passedOver[i].library, expected[i].library);
        EXPECT_EQ(report.passedOver[i].reason.rfind(expected[i].reason, 0), 0u)
            << report.passedOver[i].reason;
    }
}

}  // namespace
