#include "window/pane_changes.h"

#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

#include "window/pane_form.h"

namespace {

// The shown character whose form covers pane position `at` (the first one at or after it), the
// pane position where that form begins, its width and whether it begins with a paragraph break.
struct Covering {
    qsizetype index;
    qsizetype paneStart;
    qsizetype width = 0;
    bool breaks = false;
};

Covering covering(ShownLog shown, qsizetype at) {
    qsizetype start = 0;
    for (PaneWalk walk(shown, 0); !walk.atEnd(); walk.next()) {
        const qsizetype width = walk.width();
        if (start + width > at) return {walk.index(), start, width, walk.breaksParagraph()};
        start += width;
    }
    return {shown.text.size(), start};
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

QString addedLogText(QTextDocument& document, const PaneChange& change) {
    const qsizetype from = change.at + (change.keptBreak ? 1 : 0);
    return logForm(paneCharacters(document, from, change.at + change.added));
}

PaneChange actualChange(ShownLog shown, QTextDocument& document, qsizetype position,
                        qsizetype removedCount, qsizetype addedCount) {
    const qsizetype oldLength = paneFormLength(shown, 0, shown.text.size());
    const qsizetype newLength = document.characterCount() - 1;
    // The pane ends after the change as it did before it.
    qsizetype at = std::min({position, oldLength, newLength});
    const qsizetype keptTail = std::max<qsizetype>(
        0, std::min(oldLength - at - removedCount, newLength - at - addedCount));
    qsizetype removed = oldLength - at - keptTail;
    qsizetype added = newLength - at - keptTail;
    if (removed == 0 || added == 0) return {at, removed, added, oldLength};

    const Covering first = covering(shown, at);
    const Covering last = covering(shown, at + removed - 1);
    const QString was =
        paneForm(shown, first.index, last.index + 1).mid(at - first.paneStart, removed);
    const QString now = paneCharacters(document, at, at + added);
    const qsizetype common = std::min(removed, added);
    qsizetype head = 0;
    while (head < common && was[head] == now[head]) ++head;
    qsizetype tail = 0;
    while (tail < common - head && was[removed - 1 - tail] == now[added - 1 - tail]) ++tail;
    at += head;
    removed -= head + tail;
    added -= head + tail;
    if (removed == 0) return {at, removed, added, oldLength};
    // The change is widened to whole forms; a paragraph break that begins the first of them and
    // that the change left stays one that ends no line.
    const Covering start = covering(shown, at);
    const qsizetype before = at - start.paneStart;
    const Covering end = covering(shown, at + removed - 1);
    const qsizetype after = end.paneStart + end.width - (at + removed);
    return {at - before, removed + before + after, added + before + after, oldLength,
            start.breaks && before > 0};
}

std::pair<qsizetype, qsizetype> shownRange(ShownLog shown, const PaneChange& change) {
    const qsizetype from = covering(shown, change.at).index;
    if (change.removed == 0) return {from, from};
    const qsizetype lastRemoved = change.at + change.removed - 1;
    const Covering last = covering(shown, lastRemoved);
    // A paragraph break that ends no line stands for no character of the log: a change that ends
    // with one leaves the character after it.
    qsizetype to = last.breaks && last.paneStart == lastRemoved ? last.index : last.index + 1;
    // The LF of a CR LF goes with its CR, whose line break the operator removed.
    if (to < shown.text.size() && isLfOfCrLf(shown.text, to)) ++to;
    return {from, to};
}
