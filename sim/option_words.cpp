/*
 * Splits the text in one pass, character by character, with `quote` holding the open quote mark,
 * or 0 outside quotes.
 */
#include "sim/option_words.h"

namespace sim {

std::optional<std::vector<std::string>> splitOptionWords(std::string_view text) {
    std::vector<std::string> words;
    std::string word;
    bool inWord = false;
    char quote = 0;
    for (const char c : text) {
        if (quote) {
            // The other kind of quote mark is ordinary text here: "it's" gives it's.
            if (c == quote)
                quote = 0;
            else
                word += c;
        } else if (c == '\'' || c == '"') {
            quote = c;
            // Set at the quote itself, so that '' yields an empty word.
            inWord = true;
        } else if (c == ' ' || c == '\t' || c == '\n') {
            if (inWord) words.push_back(std::move(word));
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (quote) return std::nullopt;
    if (inWord) words.push_back(std::move(word));
    return words;
}

}  // namespace sim
