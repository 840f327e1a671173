/*
 * Compares the primary language alone, so the regional variant is ignored.
 */
#include <windows.h>

#include "text/user_language.h"

namespace text {

bool userLanguageIsJapanese() {
    return PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_JAPANESE;
}

}  // namespace text
