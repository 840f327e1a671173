#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "text/translatable.h"

namespace text {

// How a program turns a text into the user's language, in UTF-8.
using Translator = std::string (*)(const Translatable& text);

// Sets the translator for every text of the layers without Qt; set once, as the program starts,
// before it reads its command line. Until then, and without one, the texts are their English
// sources.
void setTranslator(Translator translator);

// The text in the user's language.
std::string translated(const Translatable& text);

// The text in the user's language with %1, %2 ... %9 replaced by the arguments, in one pass: an
// argument that holds "%2" keeps it.
std::string translated(const Translatable& pattern,
                       std::initializer_list<std::string_view> arguments);

}  // namespace text
