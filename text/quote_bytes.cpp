/*
 * Writes bytes as printable escapes and reads them back. The three writers share one loop and
 * differ in whether '"' and '\' are escaped and whether quotes go around the result. unquoteBytes
 * finds the end of a literal and leaves its inside to decodeEscapes. Only text written with '\'
 * escaped is sure to decode to the same bytes.
 */
#include "text/quote_bytes.h"

#include <cstdio>

namespace text {

namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The escapes of escapeBytes; \" and \\ only when quoteAndBackslash.
std::string escape(std::string_view bytes, bool quoteAndBackslash) {
    std::string quoted;
    for (const char c : bytes) {
        switch (c) {
            case '"':
                quoted += quoteAndBackslash ? "\\\"" : "\"";
                break;
            case '\\':
                quoted += quoteAndBackslash ? "\\\\" : "\\";
                break;
            case '\r':
                quoted += "\\r";
                break;
            case '\n':
                quoted += "\\n";
                break;
            case '\t':
                quoted += "\\t";
                break;
            default:
                // Bytes from 0x80 up fail this test whether char is signed (negative) or unsigned
                // (above 0x7E).
                if (c >= 0x20 && c <= 0x7E) {
                    quoted += c;
                } else {
                    char hex[5];
                    // The cast keeps the value to two digits: a negative char would widen to an
                    // int and print as eight.
                    std::snprintf(hex, sizeof hex, "\\x%02X", static_cast<unsigned char>(c));
                    quoted += hex;
                }
        }
    }
    return quoted;
}

}  // namespace

std::string quoteBytes(std::string_view bytes) {
    return "\"" + escapeBytes(bytes) + "\"";
}

std::string escapeBytes(std::string_view bytes) {
    return escape(bytes, true);
}

std::string escapeControlBytes(std::string_view bytes) {
    return escape(bytes, false);
}

std::optional<std::string> decodeEscapes(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            decoded += text[i];
            continue;
        }
        // A backslash at the very end has nothing to escape.
        if (++i == text.size()) return std::nullopt;
        switch (text[i]) {
            case 'r':
                decoded += '\r';
                break;
            case 'n':
                decoded += '\n';
                break;
            case 't':
                decoded += '\t';
                break;
            case '"':
            case '\\':
                decoded += text[i];
                break;
            case 'x': {
                // Here i is at the 'x' and both digits must exist: in \x4, i is 1 and the size 3,
                // so it is refused.
                if (i + 2 >= text.size()) return std::nullopt;
                const int high = hexDigit(text[i + 1]);
                const int low = hexDigit(text[i + 2]);
                if (high < 0 || low < 0) return std::nullopt;
                // For \x41 this is 4 * 16 + 1 = 65, 'A'.
                decoded += static_cast<char>(high * 16 + low);
                i += 2;
                break;
            }
            default:
                return std::nullopt;
        }
    }
    return decoded;
}

std::optional<Unquoted> unquoteBytes(std::string_view text, std::size_t at) {
    if (at >= text.size() || text[at] != '"') return std::nullopt;
    for (std::size_t i = at + 1; i < text.size(); ++i) {
        if (text[i] == '\\') {
            // Steps over the escaped character, so that \" does not close the literal.
            ++i;
        } else if (text[i] == '"') {
            std::optional<std::string> bytes = decodeEscapes(text.substr(at + 1, i - at - 1));
            if (!bytes) return std::nullopt;
            // For "ab" read from 0, the closing quote is at 3 and the end is 4.
            return Unquoted{std::move(*bytes), i + 1};
        }
    }
    return std::nullopt;
}

}  // namespace text
