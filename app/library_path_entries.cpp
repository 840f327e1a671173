#include "app/library_path_entries.h"

LibraryPathEntries splitLibraryPath(std::string_view value) {
    LibraryPathEntries entries;
    if (value.empty()) return entries;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = value.find_first_of(":;", start);
        const std::string_view entry = value.substr(start, end - start);
        if (entry.starts_with('/') && entry.find('$') == std::string_view::npos)
            entries.kept =
                entries.kept ? *entries.kept + ':' + std::string(entry) : std::string(entry);
        else
            entries.dropped.emplace_back(entry);
        if (end == std::string_view::npos) return entries;
        start = end + 1;
    }
}
