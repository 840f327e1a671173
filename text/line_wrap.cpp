#include "text/line_wrap.h"

#include <algorithm>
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

// What may not begin a line: closing marks, the prolonged sound mark, iteration marks and small
// kana.
bool isClosing(char32_t c) {
    return std::u32string_view(
               U"、。，．）」』】〕］｝〉》：；！？ー・々ゝゞヽヾ"
               U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ)]},.:;!?")
               .find(c) != std::u32string_view::npos;
}

// What may not end a line.
bool isOpening(char32_t c) {
    return std::u32string_view(U"（「『【〔［｛〈《([{").find(c) != std::u32string_view::npos;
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
    const auto mayBreakBefore = [&all](std::size_t i) {
        return i > 0 && mayBreakBetween(all[i - 1], all[i]);
    };
    // The pieces that begin a line after the first, taken greedily.
    std::vector<std::size_t> lineStarts;
    std::size_t column = indent;
    for (std::size_t i = 0; i < all.size(); ++i) {
        const std::size_t blank = all[i].afterBlank ? 1 : 0;
        // The pieces that must stay on its line with it.
        std::size_t held = all[i].width;
        for (std::size_t j = i + 1; j < all.size() && !mayBreakBefore(j); ++j) held += all[j].width;
        if (column > indent && column + blank + held > width && mayBreakBefore(i)) {
            lineStarts.push_back(i);
            column = indent;
        } else if (column > indent) {
            column += blank;
        }
        column += all[i].width;
    }
    // A last line of one Japanese character (with the marks that cannot begin a line) takes the
    // piece before it along, where the line before may give it.
    if (!lineStarts.empty()) {
        const std::size_t last = lineStarts.back();
        bool alone = all[last].wide && all[last].width == 2;
        for (std::size_t j = last + 1; j < all.size() && alone; ++j) alone = !mayBreakBefore(j);
        const std::size_t before = lineStarts.size() > 1 ? lineStarts[lineStarts.size() - 2] : 0;
        std::size_t earlier = last - 1;
        while (earlier > before && !mayBreakBefore(earlier)) --earlier;
        std::size_t taken = indent;
        for (std::size_t j = earlier; j < all.size(); ++j)
            taken += all[j].width + (j > earlier && all[j].afterBlank ? 1 : 0);
        if (alone && earlier > before && taken <= width) lineStarts.back() = earlier;
    }
    std::string lines;
    auto nextStart = lineStarts.begin();
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (nextStart != lineStarts.end() && *nextStart == i) {
            lines += '\n' + std::string(indent, ' ');
            ++nextStart;
        } else if (i > 0 && all[i].afterBlank) {
            lines += ' ';
        }
        lines += all[i].text;
    }
    return lines + '\n';
}

std::string wrapParagraphs(std::string_view text, std::size_t width) {
    std::string lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        const std::size_t indent = std::min(line.find_first_not_of(' '), line.size());
        lines += line.empty()
                     ? std::string("\n")
                     : std::string(indent, ' ') + wrapText(line.substr(indent), indent, width);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    return lines;
}

}  // namespace text
