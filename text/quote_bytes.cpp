/*
 * Writes bytes as text with C-style escapes and reads such escapes back. The encoders differ only
 * in the two flags they hand to one shared loop, which appends each byte as it is or as an escape
 * and, on request, lets whole UTF-8 characters through. Decoding is a separate scan that gives up
 * at the first escape it does not know, so a caller gets the complete result or none.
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

// The length of the UTF-8 character from U+00A0 on that begins at bytes[at]; 0 when none does
// (ASCII, a C1 control, an overlong, cut or surrogate sequence, a stray byte).
std::size_t textCharacterAt(std::string_view bytes, std::size_t at) {
    const auto lead = static_cast<unsigned char>(bytes[at]);
    // 0x80..0xC1 gives 0, as such a byte continues a character or could only begin an overlong
    // one. 0xF5 and above lands in the 3 case and is turned away by the next test.
    const std::size_t length = lead >= 0xF0 && lead <= 0xF4 ? 4
                               : lead >= 0xE0               ? 3
                               : lead >= 0xC2               ? 2
                                                            : 0;
    if (length == 0 || lead > 0xF4 || at + length > bytes.size()) return 0;
    // The mask keeps the lead's payload bits: 0x0F for three bytes. E3 81 82 thus goes 0x3, 0xC1,
    // 0x3042.
    char32_t point = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(bytes[at + i]);
        if ((next & 0xC0) != 0x80) return 0;
        point = (point << 6) | (next & 0x3F);
    }
    // Indexed by length. Two bytes start at 0xA0 rather than 0x80, so C2 85 is refused here and
    // comes out as \xC2\x85.
    const char32_t lowest[] = {0, 0, 0xA0, 0x800, 0x10000};
    if (point < lowest[length] || (point >= 0xD800 && point <= 0xDFFF) || point > 0x10FFFF)
        return 0;
    return length;
}

// The escapes of escapeBytes; \" and \\ only when quoteAndBackslash; UTF-8 characters from U+00A0
// on left as they are when keepText.
std::string escape(std::string_view bytes, bool quoteAndBackslash, bool keepText = false) {
    std::string quoted;
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        const char c = bytes[at];
        if (const std::size_t length = keepText ? textCharacterAt(bytes, at) : 0) {
            quoted += bytes.substr(at, length);
            // The loop's own ++at supplies the last step past the character.
            at += length - 1;
            continue;
        }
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
                // Where char is signed, bytes from 0x80 on are negative and fail the first test;
                // where it is unsigned they fail the second.
                if (c >= 0x20 && c <= 0x7E) {
                    quoted += c;
                } else {
                    char hex[5];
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

// With backslashes left alone, a line feed and a typed \n come out alike, so decodeEscapes cannot
// undo this form.
std::string escapeControlBytes(std::string_view bytes) {
    return escape(bytes, false);
}

std::string escapeBytesKeepingText(std::string_view bytes) {
    return escape(bytes, true, true);
}

std::optional<std::string> decodeEscapes(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            decoded += text[i];
            continue;
        }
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
                // i stands on the x, so both digits must lie at i + 1 and i + 2; "\x4" ends too
                // early and is refused.
                if (i + 2 >= text.size()) return std::nullopt;
                const int high = hexDigit(text[i + 1]);
                const int low = hexDigit(text[i + 2]);
                if (high < 0 || low < 0) return std::nullopt;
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

}  // namespace text
