#include "window/log_pane.h"

#include <QMimeData>
#include <QTextCursor>

#include <memory>

QMimeData* LogPane::createMimeDataFromSelection() const {
    std::unique_ptr<QMimeData> selected(QPlainTextEdit::createMimeDataFromSelection());
    const QTextCursor selection = textCursor();
    const std::vector<qsizetype> breaks =
        breaks_ ? breaks_(selection.selectionStart(), selection.selectionEnd())
                : std::vector<qsizetype>();
    if (breaks.empty()) return selected.release();
    // The plain text has one character for each of the pane's: the breaks are dropped from the
    // back. The rich forms would keep them as paragraphs, so the copy holds the plain text alone.
    QString text = selected->text();
    for (auto at = breaks.rbegin(); at != breaks.rend(); ++at)
        text.remove(*at - selection.selectionStart(), 1);
    auto* plain = new QMimeData;
    plain->setText(text);
    return plain;
}
