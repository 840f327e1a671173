#pragma once

#include <QString>

#include <string>

#include "text/translatable.h"

// The programs' texts in the user's language: Japanese when text::userLanguageIsJapanese() says so
// (on Linux LC_ALL, LC_MESSAGES or LANG; on Windows the user's UI language), from the translation
// built into the program; the English source otherwise. The log's texts and the window's captions
// are not among them: they are the same in every language.

// A text translated in its context. Usable before the QApplication exists (the command line's
// answers), and from any thread.
QString programText(const char* context, const char* source);
QString programText(const text::Translatable& text);
// The same, in UTF-8, for standard output and standard error.
std::string programTextUtf8(const text::Translatable& text);

// Hands the same texts to the application, for tr() and QCoreApplication::translate, with Qt's own
// (its dialogs' buttons, the text boxes' context menus) in the same language.
void installProgramTexts();
