#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace text {

// The columns a UTF-8 text takes on a terminal: two for each wide (East Asian) character, one for
// any other.
std::size_t displayWidth(std::string_view text);

// The text's words in lines that start at column `indent` and end within `width` columns; the
// first line's indent is already written, and the last line ends with its line feed. Lines break
// at blanks, and in Japanese between any two characters but before a closing mark (、。）」 and
// the like, small kana and ー) or after an opening one (（「); never inside a run of Latin
// characters. A word wider than a line stays whole. The last line holds more than one Japanese
// character where the line before can give one.
std::string wrapText(std::string_view text, std::size_t indent, std::size_t width);

// Each line of the text wrapped as wrapText does, its continuation lines indented as far as its
// own leading blanks; an empty line stays empty.
std::string wrapParagraphs(std::string_view text, std::size_t width);

}  // namespace text
