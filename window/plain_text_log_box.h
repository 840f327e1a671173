#pragma once

#include <QMetaObject>
#include <QString>
#include <QStringView>
#include <QTextCursor>

#include <optional>

#include "window/log_box.h"
#include "window/pane_form.h"

class QPlainTextEdit;

// The log pane as a LogBox. The log's own text (CR LF line ends, every byte an instrument sent) is
// kept here; the pane shows it in its pane form (window/pane_form.h), in which every character
// received can be seen and told apart. Changes reach the pane as edits where they change it, never
// as a new whole text. What the operator types into the pane becomes part of the log at the same
// place, exactly as typed, but for a line break, which the log keeps as CR LF. A pane that is a
// LogPane learns from the box which of its paragraph breaks end no line.
class PlainTextLogBox final : public LogBox {
public:
    explicit PlainTextLogBox(QPlainTextEdit& pane);
    ~PlainTextLogBox() override;
    PlainTextLogBox(const PlainTextLogBox&) = delete;
    PlainTextLogBox& operator=(const PlainTextLogBox&) = delete;

    // While a Batch lives, appends at the end of the log reach the pane together, as one edit, when
    // it ends, and all the batch's changes reach the pane's layout as one.
    class Batch {
    public:
        explicit Batch(PlainTextLogBox& box) : box_(box) { box_.beginBatch(); }
        ~Batch() { box_.endBatch(); }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        PlainTextLogBox& box_;
    };

    QString text() const override { return text_; }
    qsizetype length() const override { return text_.size(); }
    void removeHead(qsizetype count) override;
    void setCaret(qsizetype position) override;
    void replaceSelection(const QString& text) override;

private:
    // Log characters [first, last) and the pane characters [paneFrom, paneTo) that show them.
    struct Span {
        qsizetype first;
        qsizetype last;
        qsizetype paneFrom;
        qsizetype paneTo;
    };

    // The part of the log that the pane shows: all of it, but for the appends a batch holds back.
    ShownLog shown() const {
        return {QStringView(text_).left(shown_), headColumn_, lastLineStart_};
    }
    // Finds where the shown text's last line begins after a change of what it shows from `from`
    // on.
    void findLastLineStart(qsizetype from);
    qsizetype paneLength() const;
    // Where the shown character `position` begins in the pane, when the pane is `paneLength` long.
    qsizetype paneOffset(qsizetype position, qsizetype paneLength) const;
    // The shown characters [first, last) and the pane characters that show them.
    Span spanOf(qsizetype first, qsizetype last, qsizetype paneLength) const;
    // The characters whose form an edit of the shown characters [from, to) can change: those, one
    // neighbour on either side, and the rest of the line, whose paragraph breaks the edit moves.
    Span around(qsizetype from, qsizetype to, qsizetype paneLength) const;
    // Inserts `text` before the shown character `at`, in the log and in the pane.
    void insert(qsizetype at, const QString& text);
    // Makes the pane's characters [paneFrom, paneTo) the form of the log's [first, last), changing
    // only those that differ.
    void redraw(const Span& span);
    // Puts the appends that a batch held back at the pane's end.
    void showPending();
    void beginBatch();
    void endBatch();

    // An edit by the operator: taken into the log as the pane reports it, and the pane then redrawn
    // in its form once the edit is complete.
    void takeOperatorEdit(int position, int removed, int added);
    void redrawOperatorEdit();

    QPlainTextEdit& pane_;
    QString text_;
    qsizetype headColumn_ = 0;     // how much of the first line the cuts of the head took
    qsizetype lastLineStart_ = 0;  // where the shown text's last line begins
    qsizetype caret_ = 0;
    bool editing_ = false;
    int batches_ = 0;
    QTextCursor batchEdit_;  // holds the batch's edits together for the pane's layout
    qsizetype shown_ = 0;    // how much of the text the pane shows
    std::optional<Span> operatorRedraw_;
    QMetaObject::Connection operatorEdits_;
    QMetaObject::Connection operatorEditsDone_;
};
