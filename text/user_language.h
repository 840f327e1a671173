#pragma once

namespace text {

// Whether the user's language is Japanese: on Linux the first of LC_ALL, LC_MESSAGES and LANG
// that is set and not empty begins with "ja"; on Windows the user's UI language is Japanese. Both
// programs and the bench's library choose their texts' language by it alone.
bool userLanguageIsJapanese();

}  // namespace text
