#pragma once

#include <QMetaObject>
#include <QString>

#include "window/log_box.h"

class QPlainTextEdit;

// The log pane as a LogBox. The log's own text (CR LF line ends, every byte an instrument sent) is
// kept here; the pane shows it with line breaks for CR LF, lone CR and lone LF, and control
// characters as their visible symbols, so nothing received can be taken for anything but text.
// Changes reach the pane as edits at its head or caret, never as a new whole text. What the
// operator types into the pane becomes part of the log.
class PlainTextLogBox final : public LogBox {
public:
    explicit PlainTextLogBox(QPlainTextEdit& pane);
    ~PlainTextLogBox() override;
    PlainTextLogBox(const PlainTextLogBox&) = delete;
    PlainTextLogBox& operator=(const PlainTextLogBox&) = delete;

    // While a Batch lives, appends at the end of the log reach the pane together, as one edit, when
    // it ends.
    class Batch {
    public:
        explicit Batch(PlainTextLogBox& box) : box_(box) { ++box_.batches_; }
        ~Batch() {
            if (--box_.batches_ > 0) return;
            box_.showPending();
            box_.setCaret(box_.caret_);
        }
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
    qsizetype paneOffset(qsizetype position) const;
    // Puts the appends that a batch held back at the pane's end.
    void showPending();

    QPlainTextEdit& pane_;
    QString text_;
    qsizetype caret_ = 0;
    bool editing_ = false;
    int batches_ = 0;
    qsizetype shown_ =
        0;  // how much of the text the pane shows: all of it, but for the appends a batch holds
    QMetaObject::Connection operatorEdits_;
};
