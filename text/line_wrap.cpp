#include "text/line_wrap.h"

#include <vector>

namespace text {
namespace {

// The code point that begins at `at`, and its length in bytes; a byte that begins no UTF-8
// sequence counts as one narrow character.
char32_t codePointAt(std::string_view text, std::size_t at, std::size_t& length) {
    const auto lead = static_cast<unsigned char>(text[at]);
    length = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    if (at + length > text.size()) length = 1;
    if (length == 1) return lead;
    char32_t point = lead & (0x3F >> (length - 1));
    for (std::size_t i = 1; i < length; ++i)
        point = (point << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3F);
    return point;
}

bool isWide(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0x303E) ||
           (c >= 0x3041 && c <= 0x33FF) || (c >= 0x3400 && c <= 0x4DBF) ||
           (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xA000 && c <= 0xA4CF) ||
           (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6);
}

bool isClosing(char32_t c) {
    return std::u32string_view(U"、。，．）」』】：；！？ー・)]},.:;!?").find(c) !=
           std::u32string_view::npos;
}

bool isOpening(char32_t c) {
    return std::u32string_view(U"（「『【([{").find(c) != std::u32string_view::npos;
}

// What a line may break before: a run of narrow characters between blanks, or one wide one.
struct Piece {
    std::string text;
    std::size_t width = 0;
    bool afterBlank = false;  // a blank comes between it and the piece before
    bool wide = false;
    char32_t first = 0;
    char32_t last = 0;
};

std::vector<Piece> pieces(std::string_view text) {
    std::vector<Piece> all;
    bool blank = false;
    for (std::size_t at = 0, length = 0; at < text.size(); at += length) {
        const char32_t c = codePointAt(text, at, length);
        if (c == ' ') {
            blank = true;
            continue;
        }
        const bool wide = isWide(c);
        if (all.empty() || blank || wide || all.back().wide) {
            all.push_back({{}, 0, blank && !all.empty(), wide, c, c});
            blank = false;
        }
        Piece& piece = all.back();
        piece.text += text.substr(at, length);
        piece.width += wide ? 2 : 1;
        piece.last = c;
    }
    return all;
}

// Whether a line may end between the two.
bool mayBreakBetween(const Piece& before, const Piece& after) {
    return after.afterBlank || (!isClosing(after.first) && !isOpening(before.last));
}

}  // namespace

std::size_t displayWidth(std::string_view text) {
    std::size_t width = 0;
    for (std::size_t at = 0, length = 0; at < text.size(); at += length)
        width += isWide(codePointAt(text, at, length)) ? 2 : 1;
    return width;
}

std::string wrapText(std::string_view text, std::size_t indent, std::size_t width) {
    const std::vector<Piece> all = pieces(text);
    std::string lines;
    std::size_t column = indent;
    for (std::size_t i = 0; i < all.size(); ++i) {
        const Piece& piece = all[i];
        const std::size_t blank = piece.afterBlank ? 1 : 0;
        // The pieces that must stay on its line with it.
        std::size_t held = piece.width;
        for (std::size_t j = i + 1; j < all.size() && !mayBreakBetween(all[j - 1], all[j]); ++j)
            held += all[j].width;
        if (column > indent && column + blank + held > width &&
            mayBreakBetween(all[i - 1], piece)) {
            lines += '\n' + std::string(indent, ' ');
            column = indent;
        } else if (column > indent && blank != 0) {
            lines += ' ';
            ++column;
        }
        lines += piece.text;
        column += piece.width;
    }
    return lines + '\n';
}

}  // namespace text
