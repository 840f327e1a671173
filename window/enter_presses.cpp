/*
 * Installs one shared event filter on the push buttons a window holds when pressOnEnter runs; a
 * button added later is not covered.
 */
#include "window/enter_presses.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QObject>
#include <QPushButton>
#include <QWidget>

namespace {

// Hands a button the Space key for every Enter or Return key event it receives.
class EnterAsSpace final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter) return false;
        // The numeric keypad's Enter carries KeypadModifier, which a plain Space would not.
        QKeyEvent space(key.type(), Qt::Key_Space, key.modifiers() & ~Qt::KeypadModifier,
                        QStringLiteral(" "), key.isAutoRepeat());
        // The new event passes through this filter too, but its key is Space, so it goes on to the
        // button without recursion.
        QCoreApplication::sendEvent(watched, &space);
        event->setAccepted(space.isAccepted());
        return true;
    }
};

}  // namespace

void pressOnEnter(QWidget& window) {
    auto* enterAsSpace = new EnterAsSpace(&window);
    for (QPushButton* button : window.findChildren<QPushButton*>())
        button->installEventFilter(enterAsSpace);
}
