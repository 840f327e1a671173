#pragma once

#include <memory>
#include <string>

// Writes UTF-8 text in the terminal's encoding: on Linux the codeset of the user's locale
// (nl_langinfo(CODESET)), e.g. EUC-JP. A character the encoding lacks is written as the system
// spells it there (iconv's //TRANSLIT), or as '?'.
class TerminalEncoder {
public:
    // nullptr where text goes out as it is: UTF-8, the C locale's ASCII, a locale the system
    // lacks, and a console on Windows, which takes wide text.
    static std::unique_ptr<TerminalEncoder> forUserLocale();

    virtual ~TerminalEncoder() = default;
    // The whole characters at the front of `utf8` converted, and taken from it: what is left is
    // the start of a character whose other bytes are still to come.
    virtual std::string take(std::string& utf8) = 0;
};
