#include "window/wheel_guard.h"

#include <QComboBox>
#include <QEvent>
#include <QList>
#include <QObject>
#include <QSlider>
#include <QWidget>

namespace {

// Takes the wheel events of a control that does not have the focus.
class WheelGuard final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Wheel || static_cast<QWidget*>(watched)->hasFocus())
            return false;
        // Accepted, so that the event does not go on to the control's parent either.
        event->accept();
        return true;
    }
};

}  // namespace

void guardWheel(QWidget& window) {
    auto* guard = new WheelGuard(&window);
    QList<QWidget*> controls;
    for (QComboBox* list : window.findChildren<QComboBox*>()) controls << list;
    for (QSlider* slider : window.findChildren<QSlider*>()) controls << slider;
    for (QWidget* control : controls) {
        // Click and Tab still give the focus, the wheel no longer: it would then change it too.
        control->setFocusPolicy(Qt::StrongFocus);
        control->installEventFilter(guard);
    }
}
