#pragma once

#include <QString>
#include <QStringView>

// How the log's text shows in the log pane, where every character can be seen and told apart:
//  - CR LF, the log's line end: a line break.
//  - CR or LF alone: its control picture (U+240D, U+240A), then a line break.
//  - the other C0 controls 0x00..0x1F: their control pictures U+2400..U+241F; DEL 0x7F: U+2421.
//  - the C1 controls 0x80..0x9F, the no-break space 0xA0 and the soft hyphen 0xAD, which no font
//    shows visibly: the circled number of the code less 0x80, from ⓪ for 0x80 to ㉛ for 0x9F, ㉜
//    for 0xA0 and ㊺ for 0xAD.
//  - every other character: itself.
// The form of a CR depends on the character after it and that of an LF on the one before, so
// `text` is the whole of what the pane shows, and `i` indexes the character in it.

// Appends the pane form of text[i].
void appendPaneForm(QString& shown, QStringView text, qsizetype i);
// How many pane characters text[i] takes: 0 for the LF of a CR LF, 2 for a lone CR or LF, else 1.
qsizetype paneWidth(QStringView text, qsizetype i);
// The pane form of text[from, to).
QString paneForm(QStringView text, qsizetype from, qsizetype to);
