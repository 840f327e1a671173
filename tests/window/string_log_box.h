#pragma once

#include <QString>

#include <algorithm>

#include "window/log_box.h"

// `piece` repeated and cut to `totalLength` characters: a log of a given length.
inline QString repeated(const QString& piece, qsizetype totalLength) {
    QString text;
    while (text.size() < totalLength) text += piece;
    text.truncate(totalLength);
    return text;
}

// A LogBox over a plain string, with the caret as the only selection state.
class StringLogBox final : public LogBox {
public:
    explicit StringLogBox(QString text = {}) : text_(std::move(text)) {}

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
