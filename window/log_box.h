#pragma once

#include <QString>

// The text box that the operation log writes to. Lengths and positions count characters of the
// log's text, in which a line end is CR LF and counts two.
class LogBox {
public:
    virtual ~LogBox() = default;

    virtual QString text() const = 0;
    virtual qsizetype length() const = 0;
    // Drops the first `count` characters.
    virtual void removeHead(qsizetype count) = 0;
    // Puts the caret at `position`, leaving nothing selected.
    virtual void setCaret(qsizetype position) = 0;
    // Replaces the (empty) selection at the caret by `text`; the caret ends after it.
    virtual void replaceSelection(const QString& text) = 0;
};
