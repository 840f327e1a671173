#include "gpib/append_file.h"

#include <cerrno>
#include <cstring>

#include "text/quote_bytes.h"

namespace gpib {

std::unique_ptr<std::ofstream> openForAppending(const std::string& path, std::string& error) {
    errno = 0;
    auto file = std::make_unique<std::ofstream>(path, std::ios::app | std::ios::binary);
    if (file->is_open()) return file;
    const int reason = errno;
    error = "cannot open " + text::quoteBytes(path) + " for appending" +
            (reason != 0 ? std::string(": ") + std::strerror(reason) : std::string());
    return nullptr;
}

}  // namespace gpib
