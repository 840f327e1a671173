/*
 * Translates an edit of the log pane into a range of log characters. actualChange narrows the
 * document's report to what differs, and shownRange turns the resulting pane positions into
 * indexes of the log text. The two kinds of position drift apart because CR LF takes one place in
 * the pane and a lone CR or LF takes two. `shown` has to be the text from before the edit, while
 * the document already holds the result.
 */
#include "window/pane_changes.h"

#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

#include "window/pane_form.h"

namespace {

// The shown character whose form covers pane position `at` (the first one at or after it), and
// the pane position where that form begins.
struct Covering {
    qsizetype index;
    qsizetype paneStart;
};

// The LF of a CR LF has width 0 and is never the answer: in "a\r\nb" position 2 gives index 3. A
// position at or past the end gives the text's size.
Covering covering(QStringView shown, qsizetype at) {
    qsizetype start = 0;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const qsizetype width = paneWidth(shown, i);
        if (start + width > at) return {i, start};
        start += width;
    }
    return {shown.size(), start};
}

}  // namespace

QString logForm(QStringView typed) {
    QString text;
    text.reserve(typed.size());
    for (QChar c : typed) {
        if (c == u'\n' || c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            text += u"\r\n";
        else
            text += c;
    }
    return text;
}

QString paneCharacters(QTextDocument& document, qsizetype from, qsizetype to) {
    QTextCursor range(&document);
    range.setPosition(int(from));
    range.setPosition(int(to), QTextCursor::KeepAnchor);
    QString characters = range.selectedText();
    characters.replace(QChar::ParagraphSeparator, u'\n');
    return characters;
}

PaneChange actualChange(QStringView shown, QTextDocument& document, qsizetype position,
                        qsizetype removedCount, qsizetype addedCount) {
    qsizetype oldLength = 0;
    for (qsizetype i = 0; i < shown.size(); ++i) oldLength += paneWidth(shown, i);
    const qsizetype newLength = document.characterCount() - 1;
    // The pane ends after the change as it did before it.
    qsizetype at = std::min({position, oldLength, newLength});
    // A report that counts the closing paragraph end makes these differences negative, hence the
    // 0. With lengths 5 and 6 and a report of 6 removed and 7 added at 0, the tail is 0 and the
    // counts become 5 and 6.
    const qsizetype keptTail = std::max<qsizetype>(
        0, std::min(oldLength - at - removedCount, newLength - at - addedCount));
    qsizetype removed = oldLength - at - keptTail;
    qsizetype added = newLength - at - keptTail;
    // With one side empty there is nothing to compare.
    if (removed == 0 || added == 0) return {at, removed, added, oldLength};

    const Covering first = covering(shown, at);
    const Covering last = covering(shown, at + removed - 1);
    const QString was =
        paneForm(shown, first.index, last.index + 1).mid(at - first.paneStart, removed);
    const QString now = paneCharacters(document, at, at + added);
    const qsizetype common = std::min(removed, added);
    qsizetype head = 0;
    while (head < common && was[head] == now[head]) ++head;
    // Stopping at common - head keeps one character from counting in both head and tail: "aa"
    // changed to "aaa" has head 2 and tail 0, leaving one added.
    qsizetype tail = 0;
    while (tail < common - head && was[removed - 1 - tail] == now[added - 1 - tail]) ++tail;
    at += head;
    removed -= head + tail;
    added -= head + tail;
    // Trimming may have cut through the two-character form of a lone CR or LF. The kept part is
    // taken back in on both sides, so that a whole form is replaced.
    if (removed > 0) {
        const qsizetype before = at - covering(shown, at).paneStart;
        const Covering end = covering(shown, at + removed - 1);
        const qsizetype after = end.paneStart + paneWidth(shown, end.index) - (at + removed);
        at -= before;
        removed += before + after;
        added += before + after;
    }
    return {at, removed, added, oldLength};
}

std::pair<qsizetype, qsizetype> shownRange(QStringView shown, const PaneChange& change) {
    // At the pane's end this is the text's size, so an insertion there appends.
    const qsizetype from = covering(shown, change.at).index;
    if (change.removed == 0) return {from, from};
    qsizetype to = covering(shown, change.at + change.removed - 1).index + 1;
    // The LF of a CR LF goes with its CR, whose line break the operator removed.
    if (to < shown.size() && paneWidth(shown, to) == 0) ++to;
    return {from, to};
}
