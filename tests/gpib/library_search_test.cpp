// The loader's search for the driver by its bare names, through the system's library search,
// against stand-ins under the driver libraries' own names in a folder that ctest puts on
// LD_LIBRARY_PATH: libgpib.so.0 lacks ibsic, libni4882.so and libgpibapi.so are complete. Each
// library is probed with RTLD_NOLOAD, which tells whether it is in the process without loading it.
#include <dlfcn.h>

#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gpib/library_driver.h"

namespace {

bool isLoaded(const std::string& name) {
    void* handle = dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (handle == nullptr) return false;
    dlclose(handle);  // gives back the reference the probe took
    return true;
}

// The calls a loaded stand-in has seen.
std::string callLogOf(const std::string& name) {
    void* handle = dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (handle == nullptr) return "(not loaded)";
    const auto log = reinterpret_cast<const char* (*)()>(dlsym(handle, "fakeCallLog"));
    const std::string calls = log != nullptr ? log() : "(no call log)";
    dlclose(handle);
    return calls;
}

TEST(LibrarySearch, NothingIsLoadedBeforeTheFirstCallWhichTriesTheNamesInOrder) {
    const char* searchPath = std::getenv("LD_LIBRARY_PATH");
    ASSERT_NE(std::string(searchPath != nullptr ? searchPath : "").find(SEARCH_FOLDER),
              std::string::npos)
        << "run through ctest, which puts " << SEARCH_FOLDER << " on LD_LIBRARY_PATH";
    const std::vector<std::string> names = gpib::defaultLibraryNames();
    for (const std::string& name : names) ASSERT_FALSE(isLoaded(name)) << name;

    gpib::LibraryDriver driver(names);
    for (const std::string& name : names)
        EXPECT_FALSE(isLoaded(name)) << name << " was loaded before the first driver call";

    EXPECT_EQ(driver.ibsic(0), gpib::sta::CMPL);

    // libgpib.so.0 was tried first and refused for its missing ibsic; libni4882.so, next, was kept
    // and took the call; libgpibapi.so, after it, was never loaded.
    EXPECT_TRUE(isLoaded("libgpib.so.0"));
    EXPECT_EQ(callLogOf("libgpib.so.0"), "");
    EXPECT_EQ(callLogOf("libni4882.so"),
              "ibsic(0)\nThreadIbcntl()\nThreadIbsta()\nThreadIberr()\n");
    EXPECT_FALSE(isLoaded("libgpibapi.so"));
    EXPECT_TRUE(driver.loadReport().loaded());
}

}  // namespace
