#pragma once

#include <QPushButton>

// A push button whose caption wraps at its blanks (and between Japanese characters) to fit the
// button's width; text() is the caption unchanged.
class WrappingButton final : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent* event) override;
};
