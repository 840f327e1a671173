#include "text/quote_bytes.h"

#include <gtest/gtest.h>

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

}  // namespace
