/*
 * Finds clashes among the files a run writes by handing lists of named files to
 * options::refuseOneFileTwice, and lists those files' paths. The standard streams take part as two
 * more named files, built by one helper for both functions.
 */
#include "app/run_files.h"

#include "text/translated.h"

namespace {

// Standard output and standard error by the names Linux gives them, which name nothing elsewhere.
std::vector<options::NamedFile> standardStreamFiles() {
    // Static, so the name is translated at the first call only.
    static const std::string output =
        text::translated(TEXT_NOOP("OptionRefusal", "standard output"));
    static const std::string error = text::translated(TEXT_NOOP("OptionRefusal", "standard error"));
    return {{output, "/dev/stdout"}, {error, "/dev/stderr"}};
}

}  // namespace

std::string refuseSharedFiles(const std::vector<options::NamedFile>& files) {
    if (std::string refused = options::refuseOneFileTwice(files); !refused.empty()) return refused;
    // Each stream joins the files in a list of its own, so the two streams are never compared with
    // each other.
    for (const options::NamedFile& stream : standardStreamFiles()) {
        std::vector<options::NamedFile> withStream{stream};
        withStream.insert(withStream.end(), files.begin(), files.end());
        if (std::string refused = options::refuseOneFileTwice(withStream); !refused.empty())
            return refused;
    }
    return {};
}

std::vector<std::filesystem::path> runFiles(const std::vector<options::NamedFile>& written) {
    std::vector<std::filesystem::path> files;
    for (const options::NamedFile& file : written) files.emplace_back(file.path);
    for (const options::NamedFile& stream : standardStreamFiles()) files.emplace_back(stream.path);
    return files;
}
