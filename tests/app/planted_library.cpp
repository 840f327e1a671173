// Code planted where the panel must not load it from: a stand-in for a driver library, or (linked
// into planted_qt_plugin) for a Qt plugin. Loading it writes the folder it was loaded from into
// the file that PLANTED_MARK_FILE names. It has none of the driver's calls, so a panel that loads
// it as its driver goes on to say that no driver library could be loaded.
#include <dlfcn.h>
#include <limits.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace {

[[gnu::constructor]] void leaveMark() {
    const char* markPath = std::getenv("PLANTED_MARK_FILE");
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
