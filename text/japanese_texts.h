#pragma once

#include <span>
#include <string>

#include "text/translatable.h"

namespace text {

// One text's Japanese, from translations/zaq415xdp926_ja.ts.
struct TranslationRow {
    const char* context;
    const char* source;
    const char* translation;
};

// The Japanese texts of the .ts, made as the build runs, for the parts of the programs that have
// no Qt to read them with.
std::span<const TranslationRow> japaneseTexts();

// The text in Japanese, from that table; its English source when the table has none.
std::string japaneseText(const Translatable& text);

// The text in the user's language by the table: a Translator.
std::string tableTranslation(const Translatable& text);

}  // namespace text
