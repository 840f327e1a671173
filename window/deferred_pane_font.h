#pragma once

#include <QFont>
#include <QObject>

#include <optional>

class QEvent;
class QPlainTextEdit;

// Gives a text pane its font only once something in the pane depends on it: its first text, its
// first focus (the caret is as tall as the font) or the first drag over it (so is the drop caret).
// An empty pane without the caret looks the same in any font, and a start-up that sets the font
// early pays for loading its faces before the first frame.
class DeferredPaneFont final : public QObject {
public:
    DeferredPaneFont(QPlainTextEdit& pane, const QFont& font);

    // Sets the font now, unless it is set already; before any text reaches the pane.
    void apply();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPlainTextEdit& pane_;
    std::optional<QFont> pending_;  // the font, until it is set
};
