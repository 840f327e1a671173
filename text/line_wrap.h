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
// the like) or after an opening one (（「). A word wider than a line stays whole.
std::string wrapText(std::string_view text, std::size_t indent, std::size_t width);

}  // namespace text
