#include "window/plain_text_log_box.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace {

constexpr char16_t kControlPictures = 0x2400;  // U+2400..U+241F show the C0 control characters
constexpr char16_t kDeletePicture = 0x2421;

bool isLfOfCrLf(const QString& text, qsizetype i) {
    return text[i] == u'\n' && i > 0 && text[i - 1] == u'\r';
}

// How `text` shows in the pane when `before` precedes it: CR breaks the line, and so does an LF
// that does not follow a CR; the LF of a CR LF shows as nothing.
QString paneForm(const QString& text, QChar before) {
    QString shown;
    shown.reserve(text.size());
    QChar previous = before;
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'\r') {
            shown += u'\n';
        } else if (u == u'\n') {
            if (previous != u'\r') shown += u'\n';
        } else if (u < 0x20 && u != u'\t') {
            shown += QChar(char16_t(kControlPictures + u));
        } else if (u == 0x7F) {
            shown += QChar(kDeletePicture);
        } else {
            shown += c;
        }
        previous = c;
    }
    return shown;
}

// The log's text back from what the pane shows, after the operator edited it.
QString logForm(const QString& shown) {
    QString text;
    text.reserve(shown.size());
    for (QChar c : shown) {
        const char16_t u = c.unicode();
        if (u == u'\n')
            text += u"\r\n";
        else if (u >= kControlPictures && u < kControlPictures + 0x20)
            text += QChar(char16_t(u - kControlPictures));
        else if (u == kDeletePicture)
            text += QChar(char16_t(0x7F));
        else
            text += c;
    }
    return text;
}

}  // namespace

PlainTextLogBox::PlainTextLogBox(QPlainTextEdit& pane)
    : pane_(pane), text_(logForm(pane.toPlainText())), shown_(text_.size()) {
    // The log grows for the whole run; an undo history of it would grow without bound.
    pane_.setUndoRedoEnabled(false);
    operatorEdits_ =
        QObject::connect(pane_.document(), &QTextDocument::contentsChanged, &pane_, [this] {
            if (editing_) return;
            text_ = logForm(pane_.toPlainText());
            shown_ = text_.size();
        });
}

PlainTextLogBox::~PlainTextLogBox() {
    QObject::disconnect(operatorEdits_);
}

qsizetype PlainTextLogBox::paneOffset(qsizetype position) const {
    // Every append goes to the end, which is the pane's own end: no need to walk the text there.
    if (position == shown_)
        return pane_.document()->characterCount() - 1;  // less its closing paragraph end
    qsizetype offset = position;
    for (qsizetype i = 1; i < position; ++i)
        if (isLfOfCrLf(text_, i)) --offset;
    return offset;
}

void PlainTextLogBox::removeHead(qsizetype count) {
    count = std::clamp<qsizetype>(count, 0, text_.size());
    if (count == 0) return;
    // A cut that reaches the appends a batch holds back needs them shown first.
    if (count >= shown_) showPending();
    qsizetype shownCount = paneOffset(count);
    // A cut between CR and LF leaves a lone LF, which keeps the line break that the CR showed.
    if (count < text_.size() && isLfOfCrLf(text_, count)) --shownCount;

    editing_ = true;
    QTextCursor cursor(pane_.document());
    cursor.setPosition(int(shownCount), QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    editing_ = false;

    text_.remove(0, count);
    shown_ -= count;
    caret_ = std::max<qsizetype>(0, caret_ - count);
}

void PlainTextLogBox::setCaret(qsizetype position) {
    caret_ = std::clamp<qsizetype>(position, 0, text_.size());
    if (batches_ > 0 && caret_ == text_.size())
        return;  // the batch puts the pane's cursor there as it ends
    showPending();
    const int shown = int(paneOffset(caret_));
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

void PlainTextLogBox::showPending() {
    if (shown_ == text_.size()) return;
    const QChar before = shown_ > 0 ? text_[shown_ - 1] : QChar();
    editing_ = true;
    QTextCursor cursor(pane_.document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(paneForm(text_.mid(shown_), before));
    editing_ = false;
    shown_ = text_.size();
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
    const QChar before = at > 0 ? text_[at - 1] : QChar();
    QString shown = paneForm(text, before);

    QTextCursor cursor(pane_.document());
    cursor.setPosition(int(paneOffset(at)));
    // An LF right after the caret shows a line break only while no CR precedes it.
    if (at < text_.size() && text_[at] == u'\n') {
        const bool brokeBefore = before != u'\r';
        const bool breaksAfter = text.back() != u'\r';
        if (brokeBefore && !breaksAfter)
            cursor.setPosition(cursor.position() + 1, QTextCursor::KeepAnchor);
        if (!brokeBefore && breaksAfter) shown += u'\n';
    }
    editing_ = true;
    cursor.insertText(shown);
    editing_ = false;

    text_.insert(at, text);
    shown_ = text_.size();
    caret_ = at + text.size();
}
