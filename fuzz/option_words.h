#pragma once

#include <string>
#include <string_view>
#include <vector>

// A fuzz input as command-line words: NUL and line feed separate them.
inline std::vector<std::string> splitWords(std::string_view text) {
    std::vector<std::string> words(1);
    for (const char c : text) {
        if (c == '\0' || c == '\n')
            words.emplace_back();
        else
            words.back() += c;
    }
    return words;
}
