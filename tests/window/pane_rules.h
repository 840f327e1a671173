#pragma once

#include <QPlainTextEdit>
#include <QString>
#include <QTextCursor>

// What the log pane shows for a log, by the rules written out here rather than by the window's own
// code: CR LF a line break; a lone CR or LF its control picture, then a line break; the other C0
// controls and DEL their control pictures; the C1 controls, the no-break space and the soft hyphen
// the circled number of the code less 0x80; everything else itself. A line longer than 4,096
// characters goes on in a new paragraph before its 4,096th, 8,192nd... character counted from the
// line's start, or after it when it is the low half of a surrogate pair. `log` is all that was
// logged, of which the cuts of the head took the first `cut` characters.
inline QString paneShowing(const QString& log, qsizetype cut = 0) {
    static const QString c0 = QStringLiteral("␀␁␂␃␄␅␆␇␈␉␊␋␌␍␎␏␐␑␒␓␔␕␖␗␘␙␚␛␜␝␞␟");
    static const QString c1 = QStringLiteral("⓪①②③④⑤⑥⑦⑧⑨⑩⑪⑫⑬⑭⑮⑯⑰⑱⑲⑳㉑㉒㉓㉔㉕㉖㉗㉘㉙㉚㉛");
    constexpr qsizetype kParagraph = 4096;
    QString shown;
    qsizetype column = 0;
    bool breakDue = false;  // a break waits for the character after a surrogate pair
    for (qsizetype i = 0; i < log.size(); ++i, ++column) {
        const QChar c = log[i];
        if (c == u'\r' || c == u'\n') {
            column = -1;
            breakDue = false;
        } else if (column > 0 && column % kParagraph == 0) {
            breakDue = true;
        }
        const bool lowOfPair = c.isLowSurrogate() && i > 0 && log[i - 1].isHighSurrogate();
        const bool breaks = breakDue && !lowOfPair;
        if (breaks) breakDue = false;
        if (i < cut) continue;
        if (breaks && i > cut) shown += u'\n';
        const bool crLf = c == u'\r' && i + 1 < log.size() && log[i + 1] == u'\n';
        if (crLf) {
            shown += u'\n';
            ++i;
            column = -1;
        } else if (c == u'\r' || c == u'\n') {
            shown += c0[c.unicode()] + QStringLiteral("\n");
        } else if (c.unicode() < 0x20) {
            shown += c0[c.unicode()];
        } else if (c.unicode() == 0x7F) {
            shown += QStringLiteral("␡");
        } else if (c.unicode() >= 0x80 && c.unicode() <= 0x9F) {
            shown += c1[c.unicode() - 0x80];
        } else if (c.unicode() == 0xA0) {
            shown += QStringLiteral("㉜");
        } else if (c.unicode() == 0xAD) {
            shown += QStringLiteral("㊺");
        } else {
            shown += c;
        }
    }
    return shown;
}

// Every character the pane holds, as it holds it (no-break spaces included), a paragraph end as LF.
inline QString paneText(const QPlainTextEdit& pane) {
    QTextCursor all(pane.document());
    all.select(QTextCursor::Document);
    return all.selectedText().replace(QChar::ParagraphSeparator, u'\n');
}

// `piece` repeated and cut to `totalLength` characters: a log of a given length.
inline QString repeated(const QString& piece, qsizetype totalLength) {
    QString text;
    while (text.size() < totalLength) text += piece;
    text.truncate(totalLength);
    return text;
}
