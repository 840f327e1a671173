// Texts of the layers without Qt: the translator's text with its arguments put in, the bench
// library's Japanese table made from the .ts, the user's language it is chosen by, and lines
// wrapped for a terminal in either language.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

#include "text/japanese_texts.h"
#include "text/line_wrap.h"
#include "text/translated.h"
#include "text/user_language.h"

namespace {

// A translator that swaps the order of the arguments, as another language may.
std::string swapping(const text::Translatable& text) {
    return std::string(text.source) == "%1 and %2" ? "%2 と %1" : text.source;
}

TEST(Translated, PutsEachArgumentInOnceWhereTheTranslationHasIt) {
    text::setTranslator(swapping);
    EXPECT_EQ(text::translated(TEXT_NOOP("T", "%1 and %2"), {"--a", "--b"}), "--b と --a");
    // An argument from outside that holds a marker is not read again.
    EXPECT_EQ(text::translated(TEXT_NOOP("T", "%1 and %2"), {"%2", "%1%1"}), "%1%1 と %2");
    text::setTranslator(nullptr);
    EXPECT_EQ(text::translated(TEXT_NOOP("T", "%1 and %2"), {"--a", "--b"}), "--a and --b");
    // A marker without its argument, and a bare %, stay as written.
    EXPECT_EQ(text::translated(TEXT_NOOP("T", "%1 at 100% of %3"), {"x"}), "x at 100% of %3");
    EXPECT_EQ(text::translated(TEXT_NOOP("T", "ends with %"), {}), "ends with %");
}

// Every finished text of the .ts, for the parts of the programs without Qt: backslashes and all.
TEST(JapaneseTable, HoldsEveryFinishedTextAsWritten) {
    const struct {
        text::Translatable text;
        std::string japanese;
    } cases[] = {
        {TEXT_NOOP("OptionRefusal", "unknown option: %1"), "不明なオプション: %1"},
        {TEXT_NOOP("BenchLibrary", "unclosed quote"), "引用符が閉じていません"},
        {TEXT_NOOP("Files", "cannot open %1 for appending"), "%1 を追記用に開けません"},
        {TEXT_NOOP("AboutBox", "About"), "バージョン情報"},
        {TEXT_NOOP("ControlRefusal",
                   R"(control socket %1: on Windows it is a pipe, \\.\pipe\NAME)"),
         R"(制御ソケット %1: Windows ではパイプ \\.\pipe\NAME です)"},
        {TEXT_NOOP("OptionRefusal", "no such text"), "no such text"},
    };
    for (const auto& c : cases) EXPECT_EQ(text::japaneseText(c.text), c.japanese) << c.text.source;
}

#ifndef _WIN32
TEST(UserLanguage, IsTheFirstOfLcAllLcMessagesAndLangThatIsSet) {
    using Setting = std::map<std::string, std::optional<std::string>>;
    const struct {
        Setting variables;
        bool japanese;
    } cases[] = {
        {{{"LANG", "ja_JP.UTF-8"}}, true},
        {{{"LANG", "ja"}}, true},
        {{{"LANG", "C"}}, false},
        {{{"LANG", "en_US.UTF-8"}}, false},
        {{}, false},
        {{{"LC_ALL", "C"}, {"LANG", "ja_JP.UTF-8"}}, false},
        {{{"LC_MESSAGES", "ja_JP.UTF-8"}, {"LANG", "C"}}, true},
        {{{"LC_ALL", "ja_JP.eucJP"}, {"LC_MESSAGES", "C"}}, true},
        {{{"LC_ALL", ""}, {"LANG", "ja_JP.UTF-8"}}, true},
        {{{"LANG", "fr_JA"}}, false},
    };
    for (const auto& c : cases) {
        std::string shown;
        for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
            const auto value = c.variables.find(name);
            if (value == c.variables.end() || !value->second) {
                unsetenv(name);
                continue;
            }
            setenv(name, value->second->c_str(), 1);
            shown += std::string(name) + "=" + *value->second + " ";
        }
        EXPECT_EQ(text::userLanguageIsJapanese(), c.japanese) << shown;
    }
}
#endif

TEST(LineWrap, BreaksAtBlanksAndBetweenJapaneseCharactersButNotBeforeAClosingMark) {
    const struct {
        std::string text;
        std::size_t indent;
        std::size_t width;
        std::string lines;
    } cases[] = {
        {"aaa bbb ccc", 0, 7, "aaa bbb\nccc\n"},
        {"aaa bbb ccc", 2, 9, "aaa bbb\n  ccc\n"},
        {"aaa  bbb", 0, 20, "aaa bbb\n"},
        {"abcdefghij xy", 0, 4, "abcdefghij\nxy\n"},  // a word wider than a line stays whole
        {"あいうえお", 0, 6, "あいう\nえお\n"},
        {"あい。う", 0, 4, "あ\nい。\nう\n"},
        {"あ「いう", 0, 4, "あ\n「い\nう\n"},
        {"値 ADDR を置く", 0, 8, "値 ADDR\nを置く\n"},
        {"ADDRを置く", 0, 6, "ADDRを\n置く\n"},
        {"", 0, 10, "\n"},
        // Small kana and the prolonged sound mark do not begin a line.
        {"あいうぇお", 0, 6, "あい\nうぇお\n"},
        {"ああボード", 0, 6, "ああ\nボード\n"},
        // A Latin run between Japanese characters stays whole.
        {"デバイスにTEXTを書き", 0, 12, "デバイスに\nTEXTを書き\n"},
        // No last line of one Japanese character: the line before gives it one more.
        {"書き出します", 0, 10, "書き出し\nます\n"},
        {"書き出します。", 0, 10, "書き出し\nます。\n"},
        {"aaa bbb す", 0, 8, "aaa\nbbb す\n"},
        {"abcdefgh す", 0, 8, "abcdefgh\nす\n"},  // the line before has nothing to give
    };
    for (const auto& c : cases)
        EXPECT_EQ(text::wrapText(c.text, c.indent, c.width), c.lines) << c.text;
}

TEST(LineWrap, WrapsEachLineIndentedAsItBegins) {
    EXPECT_EQ(text::wrapParagraphs("aaa bbb ccc\n\n  ddd eee fff\n", 9),
              "aaa bbb\nccc\n\n  ddd eee\n  fff\n");
    EXPECT_EQ(text::wrapParagraphs("", 9), "");
}

TEST(LineWrap, CountsTwoColumnsForAWideCharacter) {
    EXPECT_EQ(text::displayWidth("abc"), 3u);
    EXPECT_EQ(text::displayWidth("判定: ok"), 8u);
    EXPECT_EQ(text::displayWidth("ＡＢ（）"), 8u);
    EXPECT_EQ(text::displayWidth("→"), 1u);
}

}  // namespace
