#pragma once

#include <QString>

#include "window/string_log_box.h"

// `piece` repeated and cut to `totalLength` characters: a log of a given length.
inline QString repeated(const QString& piece, qsizetype totalLength) {
    QString text;
    while (text.size() < totalLength) text += piece;
    text.truncate(totalLength);
    return text;
}
