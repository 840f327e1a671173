#pragma once

#include <QPlainTextEdit>
#include <QString>
#include <QTextCursor>

// What the log pane shows for a log, by the rules written out here rather than by the window's own
// code: CR LF a line break; a lone CR or LF its control picture, then a line break; the other C0
// controls and DEL their control pictures; the C1 controls, the no-break space and the soft hyphen
// the circled number of the code less 0x80; everything else itself.
inline QString paneShowing(const QString& log) {
    static const QString c0 = QStringLiteral("␀␁␂␃␄␅␆␇␈␉␊␋␌␍␎␏␐␑␒␓␔␕␖␗␘␙␚␛␜␝␞␟");
    static const QString c1 = QStringLiteral("⓪①②③④⑤⑥⑦⑧⑨⑩⑪⑫⑬⑭⑮⑯⑰⑱⑲⑳㉑㉒㉓㉔㉕㉖㉗㉘㉙㉚㉛");
    QString shown;
    for (qsizetype i = 0; i < log.size(); ++i) {
        const QChar c = log[i];
        const bool crLf = c == u'\r' && i + 1 < log.size() && log[i + 1] == u'\n';
        if (crLf) {
            shown += u'\n';
            ++i;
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
