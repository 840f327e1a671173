#include "gpib/append_file.h"

#include <cerrno>
#include <cstring>

#include "text/quote_bytes.h"
#include "text/translated.h"

namespace gpib {

std::unique_ptr<std::ofstream> openForAppending(const std::string& path, std::string& error) {
    errno = 0;
    auto file = std::make_unique<std::ofstream>(path, std::ios::app | std::ios::binary);
    if (file->is_open()) return file;
    const int reason = errno;
    // The system's reason is in its own words.
    error = reason != 0 ? text::translated(TEXT_NOOP("Files", "cannot open %1 for appending: %2"),
                                           {text::quoteBytes(path), std::strerror(reason)})
                        : text::translated(TEXT_NOOP("Files", "cannot open %1 for appending"),
                                           {text::quoteBytes(path)});
    return nullptr;
}

}  // namespace gpib
