#pragma once

#include <QPlainTextEdit>

#include <functional>
#include <vector>

class QMimeData;

// The log pane: a plain text box in which some paragraph breaks end no line of the log, but break
// a line too long to lay out as one paragraph (window/pane_form.h). A copy, cut or drag of a
// selection holds its text without them, as the log holds the line.
class LogPane final : public QPlainTextEdit {
    Q_OBJECT

public:
    using QPlainTextEdit::QPlainTextEdit;

    // The pane positions in [from, to) of the paragraph breaks that end no line; none when empty.
    using ParagraphBreaks = std::function<std::vector<qsizetype>(qsizetype from, qsizetype to)>;
    void setParagraphBreaks(ParagraphBreaks breaks) { breaks_ = std::move(breaks); }

protected:
    QMimeData* createMimeDataFromSelection() const override;

private:
    ParagraphBreaks breaks_;
};
