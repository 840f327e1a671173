#include <windows.h>

#include "text/japanese_texts.h"

namespace text {

bool userLanguageIsJapanese() {
    return PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_JAPANESE;
}

}  // namespace text
