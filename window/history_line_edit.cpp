/*
 * Keeps texts oldest first and moves recalled_ through them.
 */
#include "window/history_line_edit.h"

#include <QKeyEvent>

void HistoryLineEdit::remember(const QString& text) {
    if (!text.isEmpty() && (history_.isEmpty() || history_.back() != text)) history_.append(text);
    recalled_ = history_.size();
}

void HistoryLineEdit::keyPressEvent(QKeyEvent* event) {
    const bool up = event->key() == Qt::Key_Up;
    if (!up && event->key() != Qt::Key_Down) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // Saves the unfinished text before Up leaves it. Edits made to a recalled text are not saved,
    // so the next Up or Down discards them.
    if (recalled_ == history_.size()) typed_ = text();
    if (up && recalled_ > 0) --recalled_;
    if (!up && recalled_ < history_.size()) ++recalled_;
    setText(recalled_ == history_.size() ? typed_ : history_.at(recalled_));
}
