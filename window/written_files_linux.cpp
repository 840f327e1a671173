#include <fcntl.h>

#include <fstream>
#include <string>
#include <system_error>

#include "window/written_files.h"

namespace {

// Whether the descriptor was opened to write: the "flags:" line of /proc/self/fdinfo/N, in octal.
bool openedForWriting(const std::string& descriptor) {
    std::ifstream info("/proc/self/fdinfo/" + descriptor);
    std::string field;
    while (info >> field) {
        if (field != "flags:") continue;
        long flags = 0;
        if (!(info >> std::oct >> flags)) return false;
        const long access = flags & O_ACCMODE;
        return access == O_WRONLY || access == O_RDWR;
    }
    return false;
}

}  // namespace

std::vector<std::filesystem::path> filesOpenForWriting() {
    namespace fs = std::filesystem;
    std::vector<fs::path> files;
    std::error_code error;
    // Each entry is a link to the file its descriptor has open; stat follows it to that file.
    for (const fs::directory_entry& entry : fs::directory_iterator("/proc/self/fd", error))
        if (openedForWriting(entry.path().filename().string())) files.push_back(entry.path());
    return files;
}
