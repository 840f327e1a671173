#include "text/quote_bytes.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

TEST(QuoteBytes, EscapesWhatIsNotPrintable) {
    const std::vector<std::pair<std::string, std::string>> table = {
        {"", "\"\""},
        {"IN5", "\"IN5\""},
        {" ~", "\" ~\""},
        {"\"\\", "\"\\\"\\\\\""},
        {"\r\n\t", "\"\\r\\n\\t\""},
        {"\x1B[2J", "\"\\x1B[2J\""},  // a terminal's escape sequence stays inert
        {std::string("\0\x1F\x7F\x80\xFF", 5), "\"\\x00\\x1F\\x7F\\x80\\xFF\""},
    };
    for (const auto& [bytes, quoted] : table) EXPECT_EQ(text::quoteBytes(bytes), quoted) << quoted;
}

// A Windows path shows its backslashes once, and still nothing that acts on a terminal.
TEST(EscapeControlBytes, KeepsBackslashesAndQuotes) {
    EXPECT_EQ(text::escapeControlBytes("C:\\Windows\\System32\\ni4882.dll"),
              "C:\\Windows\\System32\\ni4882.dll");
    EXPECT_EQ(text::escapeControlBytes("a\"b\r\n\t\x1B[2J\x7F"), "a\"b\\r\\n\\t\\x1B[2J\\x7F");
}

// A system's message in Japanese shows as Japanese; what is not a character still shows escaped.
TEST(EscapeBytesKeepingText, KeepsUtf8CharactersOnly) {
    const std::vector<std::pair<std::string, std::string>> table = {
        {"そのようなファイルはありません", "そのようなファイルはありません"},
        {"\xC2\xA0\xC3\xA9", "\xC2\xA0\xC3\xA9"},  // U+00A0 and é
        {"a\"b\\\r\n\x1B[2J", "a\\\"b\\\\\\r\\n\\x1B[2J"},
        {"\xC2\x85", "\\xC2\\x85"},           // a C1 control, U+0085
        {"\xC0\xAF", "\\xC0\\xAF"},           // an overlong '/'
        {"\xED\xA0\x80", "\\xED\\xA0\\x80"},  // a surrogate
        {"\xE3\x81", "\\xE3\\x81"},           // a cut character
        {"\xE3\x81\x82\xFF", "\xE3\x81\x82\\xFF"},
    };
    for (const auto& [bytes, shown] : table)
        EXPECT_EQ(text::escapeBytesKeepingText(bytes), shown) << shown;
}

// Every escape the help texts name stands for one byte, as an operator types it (\xHH with any two
// hex digits).
TEST(TypedEscapes, EachListedEscapeDecodesToOneByte) {
    std::istringstream listed(text::kTypedEscapes);
    int count = 0;
    for (std::string escape; listed >> escape; ++count) {
        if (escape.ends_with("HH")) escape.replace(escape.size() - 2, 2, "e9");
        const std::optional<std::string> byte = text::decodeEscapes(escape);
        ASSERT_TRUE(byte) << escape;
        EXPECT_EQ(byte->size(), 1u) << escape;
    }
    EXPECT_GE(count, 5);
}

}  // namespace
