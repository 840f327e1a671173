#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace text {

// Bytes as a C string literal: \" \\ \r \n \t, and \xHH for any other byte outside 0x20..0x7E. The
// result is printable ASCII on one line whatever the bytes are, so a trace line or a refusal can
// show a value from outside as it is without its control characters acting on the terminal.
std::string quoteBytes(std::string_view bytes);
// The same escapes without the quotes around them, for a text from outside shown within a line.
std::string escapeBytes(std::string_view bytes);
// The escapes of escapeBytes, but each UTF-8 character from U+00A0 on (no C1 control, overlong or
// cut sequence) left as it is: a system's message in the user's language shown within a line.
std::string escapeBytesKeepingText(std::string_view bytes);
// The escapes of the bytes that do not show alone (\r \n \t \xHH), '"' and '\' left as they are:
// a Windows path as Windows writes it.
std::string escapeControlBytes(std::string_view bytes);

// The escapes an operator may type in a command or a reply, as help texts list them: each stands
// for its byte in decodeEscapes.
inline constexpr const char* kTypedEscapes = R"(\r \n \t \\ \xHH)";

// The bytes that the escapes \r \n \t \" \\ and \xHH (exactly two hex digits, either case) and
// the other characters stand for; nullopt for any other backslash.
std::optional<std::string> decodeEscapes(std::string_view text);

// Reads the literal that quoteBytes writes, beginning with its opening quote at text[at], in that
// one spelling only: no escape quoteBytes would not write, no lower-case hex digit, no \xHH for a
// byte that has a shorter form or shows as it is. Moves `at` past the closing quote and appends
// the bytes to `bytes` unless it is null; false, with `at` anywhere, for anything else.
bool readQuotedBytes(std::string_view text, std::size_t& at, std::string* bytes);

}  // namespace text
