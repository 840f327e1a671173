#pragma once

#include <QString>

#include "window/log_box.h"

// Longest log that is left alone; past it the next append first cuts the head.
constexpr qsizetype kLogLimit = 9000;
// How many characters a cut drops: the text then starts at its 1000th character.
constexpr qsizetype kLogCut = 999;

void LogTrim(LogBox& box);
void LogAppend(LogBox& box, const QString& text);
