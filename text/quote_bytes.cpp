#include "text/quote_bytes.h"

#include <cstdio>

namespace text {

namespace {

// The escape rules, for every reader and writer of escapes here: each byte with a short escape by
// the letter after its backslash; the other bytes from 0x20 to 0x7E stand as they are; any other
// byte is \xHH.
struct ShortEscape {
    char byte;
    char letter;
};
constexpr ShortEscape kShortEscapes[] = {
    {'\r', 'r'}, {'\n', 'n'}, {'\t', 't'}, {'"', '"'}, {'\\', '\\'},
};

// The letter of the byte's short escape; 0 for a byte that has none.
char shortEscapeLetter(char byte) {
    for (const ShortEscape& e : kShortEscapes)
        if (e.byte == byte) return e.letter;
    return 0;
}

// The byte that a short escape's letter stands for; nullopt for a letter of none.
std::optional<char> shortEscapeByte(char letter) {
    for (const ShortEscape& e : kShortEscapes)
        if (e.letter == letter) return e.byte;
    return std::nullopt;
}

bool printable(char c) {
    return c >= 0x20 && c <= 0x7E;
}

// Whether quoteBytes writes the byte as it is.
bool standsAsItIs(char c) {
    return printable(c) && shortEscapeLetter(c) == 0;
}

// The value of a hex digit, upper-case only unless eitherCase; -1 for any other character.
int hexDigit(char c, bool eitherCase) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (eitherCase && c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// The byte of the two hex digits at text[at]; nullopt when there are not two there.
std::optional<char> hexByte(std::string_view text, std::size_t at, bool eitherCase) {
    if (text.size() - at < 2) return std::nullopt;
    const int high = hexDigit(text[at], eitherCase);
    const int low = hexDigit(text[at + 1], eitherCase);
    if (high < 0 || low < 0) return std::nullopt;
    return static_cast<char>(high * 16 + low);
}

// The length of the UTF-8 character from U+00A0 on that begins at bytes[at]; 0 when none does
// (ASCII, a C1 control, an overlong, cut or surrogate sequence, a stray byte).
std::size_t textCharacterAt(std::string_view bytes, std::size_t at) {
    const auto lead = static_cast<unsigned char>(bytes[at]);
    const std::size_t length = lead >= 0xF0 && lead <= 0xF4 ? 4
                               : lead >= 0xE0               ? 3
                               : lead >= 0xC2               ? 2
                                                            : 0;
    if (length == 0 || lead > 0xF4 || at + length > bytes.size()) return 0;
    char32_t point = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(bytes[at + i]);
        if ((next & 0xC0) != 0x80) return 0;
        point = (point << 6) | (next & 0x3F);
    }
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
            at += length - 1;
            continue;
        }
        const char letter = shortEscapeLetter(c);
        if (letter != 0 && (quoteAndBackslash || !printable(c))) {
            quoted += '\\';
            quoted += letter;
        } else if (printable(c)) {
            quoted += c;
        } else {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02X", static_cast<unsigned char>(c));
            quoted += hex;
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
        if (text[i] == 'x') {
            const std::optional<char> byte = hexByte(text, i + 1, true);
            if (!byte) return std::nullopt;
            decoded += *byte;
            i += 2;
        } else if (const std::optional<char> byte = shortEscapeByte(text[i])) {
            decoded += *byte;
        } else {
            return std::nullopt;
        }
    }
    return decoded;
}

bool readQuotedBytes(std::string_view text, std::size_t& at, std::string* bytes) {
    if (at >= text.size() || text[at] != '"') return false;
    ++at;
    while (at < text.size()) {
        std::size_t run = at;
        while (run < text.size() && standsAsItIs(text[run])) ++run;
        if (bytes != nullptr) bytes->append(text.substr(at, run - at));
        at = run;
        if (at == text.size()) return false;
        const char c = text[at++];
        if (c == '"') return true;
        if (c != '\\' || at == text.size()) return false;
        const char letter = text[at++];
        std::optional<char> byte;
        if (letter != 'x') {
            byte = shortEscapeByte(letter);
        } else if ((byte = hexByte(text, at, false))) {
            // Only a byte with neither a short escape nor a place as it is is written as \xHH.
            if (printable(*byte) || shortEscapeLetter(*byte) != 0) return false;
            at += 2;
        }
        if (!byte) return false;
        if (bytes != nullptr) *bytes += *byte;
    }
    return false;
}

}  // namespace text
