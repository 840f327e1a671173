// A stand-in for a driver library planted where the panel must not look. Loading it writes the
// folder it was loaded from into the file that GPIB_MARK_FILE names; it has none of the driver's
// calls, so a panel that loads it goes on to say that no driver library could be loaded.
#include <dlfcn.h>
#include <limits.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace {

[[gnu::constructor]] void leaveMark() {
    const char* markPath = std::getenv("GPIB_MARK_FILE");
    Dl_info self;
    if (markPath == nullptr || dladdr(reinterpret_cast<void*>(&leaveMark), &self) == 0) return;
    char loaded[PATH_MAX];
    if (realpath(self.dli_fname, loaded) == nullptr) return;
    if (std::FILE* mark = std::fopen(markPath, "w")) {
        std::fprintf(mark, "%s\n", std::filesystem::path(loaded).parent_path().c_str());
        std::fclose(mark);
    }
}

}  // namespace
