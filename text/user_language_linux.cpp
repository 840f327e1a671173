/*
 * The first variable with a value decides, even against Japanese: LC_ALL=C hides LANG=ja_JP.UTF-8.
 */
#include <cstdlib>
#include <string_view>

#include "text/user_language.h"

namespace text {

bool userLanguageIsJapanese() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') return std::string_view(value).starts_with("ja");
    }
    return false;
}

}  // namespace text
