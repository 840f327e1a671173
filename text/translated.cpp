/*
 * Passes texts through one process-wide translator, unguarded by any lock, and fills in numbered
 * arguments after translation, so a translation may reorder or repeat them.
 */
#include "text/translated.h"

#include <vector>

namespace text {
namespace {

Translator translator = nullptr;

}  // namespace

void setTranslator(Translator chosen) {
    translator = chosen;
}

std::string translated(const Translatable& text) {
    return translator != nullptr ? translator(text) : std::string(text.source);
}

std::string translated(const Translatable& pattern,
                       std::initializer_list<std::string_view> arguments) {
    const std::vector<std::string_view> values(arguments);
    const std::string form = translated(pattern);
    std::string text;
    for (std::size_t at = 0; at < form.size(); ++at) {
        const char next = at + 1 < form.size() ? form[at + 1] : '\0';
        const auto index = static_cast<std::size_t>(next - '1');
        // A '%' without a matching argument is copied as it stands: with two arguments, "%3" gives
        // index 2 and stays.
        if (form[at] == '%' && next >= '1' && next <= '9' && index < values.size()) {
            text += values[index];
            ++at;
        } else {
            text += form[at];
        }
    }
    return text;
}

}  // namespace text
