#pragma once

#include <QString>
#include <QStringView>

#include <vector>

// How the log's text shows in the log pane, where every character can be seen and told apart:
//  - CR LF, the log's line end: a line break.
//  - CR or LF alone: its control picture (U+240D, U+240A), then a line break.
//  - the other C0 controls 0x00..0x1F: their control pictures U+2400..U+241F; DEL 0x7F: U+2421.
//  - the C1 controls 0x80..0x9F, the no-break space 0xA0 and the soft hyphen 0xAD, which no font
//    shows visibly: the circled number of the code less 0x80, from ⓪ for 0x80 to ㉛ for 0x9F, ㉜
//    for 0xA0 and ㊺ for 0xAD.
//  - every other character: itself.
// A line longer than kParagraphLength characters goes on in a new paragraph before every
// kParagraphLength-th character counted from the line's start (after the pair, when that character
// is the low half of a surrogate pair), so that the pane lays out no paragraph longer; these
// breaks end no line of the log. Counted from the line's start, they stay where they are when the
// log's head is cut.
// The form of a CR depends on the character after it and that of an LF on the one before, and a
// paragraph break on how far into its line a character stands, so the forms are those of the
// whole of what the pane shows.

// The longest run of one line's characters that the pane lays out as one paragraph.
constexpr qsizetype kParagraphLength = 4096;

// What the pane shows: `text`, whose first line began `headColumn` characters before it (a cut of
// the log's head took them), and whose last line begins at `lastLineStart` (-headColumn when the
// first line is the last): where a long line's paragraph breaks go without reading all of it.
struct ShownLog {
    QStringView text;
    qsizetype headColumn;
    qsizetype lastLineStart;
};

// Steps through the pane forms of the shown characters, in order, from one of them on.
class PaneWalk {
public:
    PaneWalk(ShownLog log, qsizetype from);

    qsizetype index() const { return index_; }
    bool atEnd() const { return index_ >= log_.text.size(); }
    // Whether the form of the character begins with a paragraph break that ends no line.
    bool breaksParagraph() const;
    // How many pane characters the character takes: 0 for the LF of a CR LF, 2 for a lone CR or
    // LF, else 1; one more after a paragraph break.
    qsizetype width() const;
    void appendForm(QString& shown) const;
    void next();

private:
    ShownLog log_;
    qsizetype index_;
    qsizetype column_;  // how many characters of its line stand before it
};

// Whether text[i] is a CR or LF, after which a line begins; whether it is the LF of a CR LF,
// whose form is empty.
bool endsLine(QStringView text, qsizetype i);
bool isLfOfCrLf(QStringView text, qsizetype i);
// How many characters of its line stand before the shown character i.
qsizetype lineColumn(ShownLog log, qsizetype i);
// The pane form of the shown characters [from, to), and how many pane characters it takes.
QString paneForm(ShownLog log, qsizetype from, qsizetype to);
qsizetype paneFormLength(ShownLog log, qsizetype from, qsizetype to);
// The pane positions in [paneFrom, paneTo) of the paragraph breaks that end no line.
std::vector<qsizetype> paragraphBreaks(ShownLog log, qsizetype paneFrom, qsizetype paneTo);
