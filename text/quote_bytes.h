#pragma once

#include <string>
#include <string_view>

namespace text {

// Bytes as a C string literal: \" \\ \r \n \t, and \xHH for any other byte outside 0x20..0x7E. The
// result is printable ASCII on one line whatever the bytes are, so a trace line or a refusal can
// show a value from outside as it is without its control characters acting on the terminal.
std::string quoteBytes(std::string_view bytes);

}  // namespace text
