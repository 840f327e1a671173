#pragma once

#include <QString>

#include <charconv>
#include <optional>
#include <string>

// The ibsta a status text of the log reports: the hexadecimal between "STA:&H" and "<" at the
// text's start; nullopt when the text does not start so.
inline std::optional<unsigned> reportedStatus(const QString& text) {
    const std::string ascii = text.toStdString();
    if (!ascii.starts_with("STA:&H")) return std::nullopt;
    unsigned status = 0;
    const char* digits = ascii.data() + 6;
    const auto [end, error] = std::from_chars(digits, ascii.data() + ascii.size(), status, 16);
    if (error != std::errc{} || end == digits || *end != '<') return std::nullopt;
    return status;
}
