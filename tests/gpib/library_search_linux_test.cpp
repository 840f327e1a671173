// How the loader looks for a library on Linux, and what it says when none loads.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gpib/library_driver.h"
#include "tests/gpib/failure_messages.h"

namespace {

using gpib::LibraryDriver;

constexpr const char* completeLibrary = FAKE_COMPLETE_PATH;

TEST(LibraryDriverNothingLoads, TheMessageListsEveryLibraryTriedAndWhatToDo) {
    // A relative path is never tried, even where it would name a loadable library.
    const std::filesystem::path complete(completeLibrary);
    const std::filesystem::path startDirectory = std::filesystem::current_path();
    std::filesystem::current_path(complete.parent_path());
    const std::string relative = "./" + complete.filename().string();
    FailureMessages failures;
    LibraryDriver driver({"libgpib-absent.so.0", "/nonexistent/libgpib.so.0", relative},
                         failures.handler());
    EXPECT_TRUE(failures.received.empty()) << "nothing is loaded before the first call";

    driver.ibdev(0, 2, 0, 12, 1, 0x80D);
    std::filesystem::current_path(startDirectory);

    ASSERT_EQ(failures.received.size(), 1u);
    const std::string& message = failures.received[0];
    std::size_t position = 0;
    const std::vector<std::string> expectedLines = {
        "  libgpib-absent.so.0 (libgpib-absent.so.0: cannot open shared object file",
        "  /nonexistent/libgpib.so.0 (/nonexistent/libgpib.so.0: cannot open shared object file",
        "  " + relative + " (not tried: only a bare library name or an absolute path is loaded)\n"};
    for (const std::string& expected : expectedLines) {
        const std::size_t found = message.find(expected, position);
        EXPECT_NE(found, std::string::npos) << "missing or out of order: " << expected << "\n"
                                            << message;
        if (found != std::string::npos) position = found;
    }
    for (const char* advice : {"Install an NI-488.2-compatible GPIB driver", "libgpib.so.0",
                               "LD_LIBRARY_PATH", "ldconfig"})
        EXPECT_NE(message.find(advice, position), std::string::npos) << advice << "\n" << message;
}

}  // namespace
