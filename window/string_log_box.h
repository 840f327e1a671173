#pragma once

#include <QString>

#include <algorithm>
#include <utility>

#include "window/log_box.h"

// A LogBox over a plain string, with the caret as the only selection state: a log kept off the
// pane. The input-port watch, which talks to the bus again and again, runs each read's connection
// cycle on a Connection of its own over one, and hands the pane only the lines of a cycle that
// failed.
class StringLogBox final : public LogBox {
public:
    explicit StringLogBox(QString text = {}) : text_(std::move(text)) {}

    // The text held, which leaves the box empty.
    QString take() {
        caret_ = 0;
        return std::exchange(text_, QString());
    }

    QString text() const override { return text_; }
    qsizetype length() const override { return text_.size(); }
    void removeHead(qsizetype count) override {
        text_.remove(0, count);
        caret_ = std::max<qsizetype>(0, caret_ - count);
    }
    void setCaret(qsizetype position) override { caret_ = position; }
    void replaceSelection(const QString& text) override {
        text_.insert(caret_, text);
        caret_ += text.size();
    }
    qsizetype caret() const { return caret_; }

private:
    QString text_;
    qsizetype caret_ = 0;
};
