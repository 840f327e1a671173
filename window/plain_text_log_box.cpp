#include "window/plain_text_log_box.h"

#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

#include "window/log_pane.h"
#include "window/pane_changes.h"

PlainTextLogBox::PlainTextLogBox(QPlainTextEdit& pane) : pane_(pane) {
    // The log grows for the whole run; an undo history of it would grow without bound.
    pane_.setUndoRedoEnabled(false);
    // A paragraph with no place to break a line, such as a long pasted line, takes Qt's word
    // wrapping time that grows with the square of its length; breaking anywhere takes time in
    // proportion.
    pane_.setWordWrapMode(QTextOption::WrapAnywhere);
    // Whatever the pane already holds counts as typed.
    text_ = logForm(paneCharacters(*pane_.document(), 0, paneLength()));
    shown_ = text_.size();
    findLastLineStart(0);
    redraw({0, shown_, 0, paneLength()});
    operatorEdits_ = QObject::connect(pane_.document(), &QTextDocument::contentsChange, &pane_,
                                      [this](int position, int removed, int added) {
                                          takeOperatorEdit(position, removed, added);
                                      });
    operatorEditsDone_ = QObject::connect(pane_.document(), &QTextDocument::contentsChanged, &pane_,
                                          [this] { redrawOperatorEdit(); });
    if (auto* logPane = qobject_cast<LogPane*>(&pane_))
        logPane->setParagraphBreaks(
            [this](qsizetype from, qsizetype to) { return paragraphBreaks(shown(), from, to); });
}

PlainTextLogBox::~PlainTextLogBox() {
    QObject::disconnect(operatorEdits_);
    QObject::disconnect(operatorEditsDone_);
    if (auto* logPane = qobject_cast<LogPane*>(&pane_)) logPane->setParagraphBreaks({});
}

void PlainTextLogBox::findLastLineStart(qsizetype from) {
    // What begins before `from` is as it was: the old start stands unless it is no longer before.
    const QStringView text = shown().text;
    const qsizetype stop = from > lastLineStart_ ? from : 0;
    for (qsizetype i = shown_; i > stop; --i) {
        if (endsLine(text, i - 1)) {
            lastLineStart_ = i;
            return;
        }
    }
    if (stop == 0) lastLineStart_ = -headColumn_;
}

qsizetype PlainTextLogBox::paneLength() const {
    return pane_.document()->characterCount() - 1;  // less its closing paragraph end
}

qsizetype PlainTextLogBox::paneOffset(qsizetype position, qsizetype paneLength) const {
    // Appends and the caret are at the end, cuts at the head: count from the nearer one.
    if (position > shown_ / 2) return paneLength - paneFormLength(shown(), position, shown_);
    return paneFormLength(shown(), 0, position);
}

PlainTextLogBox::Span PlainTextLogBox::spanOf(qsizetype first, qsizetype last,
                                              qsizetype paneLength) const {
    return {first, last, paneOffset(first, paneLength), paneOffset(last, paneLength)};
}

PlainTextLogBox::Span PlainTextLogBox::around(qsizetype from, qsizetype to,
                                              qsizetype paneLength) const {
    // A CR's form depends on the character after it, an LF's on the one before it.
    const qsizetype first = std::max<qsizetype>(from - 1, 0);
    const QStringView shownText = shown().text;
    qsizetype last = to;
    while (last < shown_ && !endsLine(shownText, last)) ++last;
    return spanOf(first, std::min(last + 1, shown_), paneLength);
}

void PlainTextLogBox::insert(qsizetype at, const QString& text) {
    const Span changed = around(at, at, paneLength());
    text_.insert(at, text);
    shown_ += text.size();
    findLastLineStart(at);
    redraw({changed.first, changed.last + text.size(), changed.paneFrom, changed.paneTo});
}

void PlainTextLogBox::redraw(const Span& span) {
    const QString wanted = paneForm(shown(), span.first, span.last);
    const QString has = paneCharacters(*pane_.document(), span.paneFrom, span.paneTo);
    // Only what differs is replaced, which leaves the pane's cursor where it was.
    const qsizetype common = std::min(has.size(), wanted.size());
    qsizetype head = 0;
    while (head < common && has[head] == wanted[head]) ++head;
    qsizetype tail = 0;
    while (tail < common - head && has[has.size() - 1 - tail] == wanted[wanted.size() - 1 - tail])
        ++tail;
    if (head + tail == has.size() && head + tail == wanted.size()) return;

    QTextCursor cursor(pane_.document());
    cursor.setPosition(int(span.paneFrom + head));
    cursor.setPosition(int(span.paneTo - tail), QTextCursor::KeepAnchor);
    const QString replacement = wanted.mid(head, wanted.size() - head - tail);
    editing_ = true;
    if (replacement.isEmpty())
        cursor.removeSelectedText();
    else
        cursor.insertText(replacement);
    editing_ = false;
}

void PlainTextLogBox::showPending() {
    if (shown_ == text_.size()) return;
    const Span changed = around(shown_, shown_, paneLength());
    const qsizetype pending = text_.size() - shown_;
    const qsizetype from = shown_;
    shown_ = text_.size();
    findLastLineStart(from);
    redraw({changed.first, changed.last + pending, changed.paneFrom, changed.paneTo});
}

void PlainTextLogBox::beginBatch() {
    if (batches_++ > 0) return;
    // The pane's layout lays a paragraph out again at once when one edit changes it alone, however
    // long it is and whether or not it shows; an edit across paragraphs only has those that show
    // laid out again when the pane is painted. So the cut of a long line's head and the press's
    // appends reach the layout as one edit, across paragraphs.
    batchEdit_ = QTextCursor(pane_.document());
    batchEdit_.beginEditBlock();
}

void PlainTextLogBox::endBatch() {
    if (--batches_ > 0) return;
    showPending();
    // The document reports the batch's edits as it ends: they are the program's, not the
    // operator's.
    editing_ = true;
    batchEdit_.endEditBlock();
    editing_ = false;
    setCaret(caret_);
}

void PlainTextLogBox::removeHead(qsizetype count) {
    count = std::clamp<qsizetype>(count, 0, text_.size());
    if (count == 0) return;
    // A cut that reaches the appends a batch holds back needs them shown first.
    if (count >= shown_) showPending();
    // The cut only moves where the text begins: the characters left keep their places in their
    // lines, and so their paragraph breaks, but for the first one left, which begins the pane (a
    // lone LF when its CR was cut).
    const Span changed = spanOf(0, std::min(count + 1, shown_), paneLength());
    headColumn_ = lineColumn(shown(), count);
    text_.remove(0, count);
    shown_ -= count;
    lastLineStart_ -= count;  // -headColumn_ when the cut reached into the last line
    redraw({0, changed.last - count, 0, changed.paneTo});
    caret_ = std::max<qsizetype>(0, caret_ - count);
}

void PlainTextLogBox::setCaret(qsizetype position) {
    caret_ = std::clamp<qsizetype>(position, 0, text_.size());
    if (batches_ > 0 && caret_ == text_.size())
        return;  // the batch puts the pane's cursor there as it ends
    showPending();
    const int shown = int(paneOffset(caret_, paneLength()));
    // Setting the pane's cursor repaints its old and new place, even when both are the same; an
    // append at the caret has already moved it to the new end.
    const QTextCursor current = pane_.textCursor();
    if (current.position() != shown || current.hasSelection()) {
        QTextCursor cursor(pane_.document());
        cursor.setPosition(shown);
        pane_.setTextCursor(cursor);
    }
    pane_.ensureCursorVisible();
}

void PlainTextLogBox::replaceSelection(const QString& text) {
    if (text.isEmpty()) return;
    const qsizetype at = caret_;
    if (batches_ > 0 && at == text_.size()) {
        text_ += text;
        caret_ = text_.size();
        return;
    }
    showPending();
    insert(at, text);
    caret_ = at + text.size();
}

void PlainTextLogBox::takeOperatorEdit(int position, int removed, int added) {
    if (editing_) return;
    const PaneChange change = actualChange(shown(), *pane_.document(), position, removed, added);
    if (change.removed == 0 && change.added == 0) return;
    const auto [from, to] = shownRange(shown(), change);

    const Span span = around(from, to, change.oldLength);
    const QString inserted = addedLogText(*pane_.document(), change);
    text_.replace(from, to - from, inserted);
    const qsizetype grown = inserted.size() - (to - from);
    shown_ += grown;
    findLastLineStart(from);
    if (caret_ >= to)
        caret_ += grown;
    else if (caret_ > from)
        caret_ = from + inserted.size();
    operatorRedraw_ = Span{span.first, span.last + grown, span.paneFrom,
                           span.paneTo + change.added - change.removed};
}

void PlainTextLogBox::redrawOperatorEdit() {
    if (!operatorRedraw_) return;
    const Span span = *operatorRedraw_;
    operatorRedraw_.reset();
    redraw(span);
}
