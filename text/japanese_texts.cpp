/*
 * Finds a text's Japanese by a linear search of the table, matching context and source by content,
 * not by pointer.
 */
#include "text/japanese_texts.h"

#include <algorithm>
#include <string_view>

#include "text/user_language.h"

namespace text {

std::string japaneseText(const Translatable& text) {
    const std::span<const TranslationRow> rows = japaneseTexts();
    const auto found = std::find_if(rows.begin(), rows.end(), [&text](const TranslationRow& row) {
        return std::string_view(row.context) == text.context &&
               std::string_view(row.source) == text.source;
    });
    return found != rows.end() ? found->translation : text.source;
}

std::string tableTranslation(const Translatable& text) {
    // Asked at the first call and kept, so a later change of language has no effect.
    static const bool japanese = userLanguageIsJapanese();
    return japanese ? japaneseText(text) : std::string(text.source);
}

}  // namespace text
