#include <QAbstractSlider>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "tests/window/panel_rig.h"

namespace {

// Every list and slider, and the turn of the wheel that moves it off its startup value: down to a
// list's next entry, up along a slider from its left end.
const struct {
    const char* name;
    int notches;
} kWheelControls[] = {
    {"Combo1", -1}, {"Combo2", -1}, {"Combo3", -1}, {"Combo4", -1},
    {"Combo5", -1}, {"Combo6", -1}, {"Slider1", 1}, {"Slider2", 1},
};

// A list's selection index or a slider's position.
int valueOf(const QWidget& control) {
    if (const auto* list = qobject_cast<const QComboBox*>(&control)) return list->currentIndex();
    return qobject_cast<const QAbstractSlider*>(&control)->value();
}

class WindowWheelTest : public WindowTest {
protected:
    void SetUp() override {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // What the wheel could change anywhere in the window: every list and slider, and the two
    // millivolt displays that follow the sliders.
    std::map<std::string, QString> state() const {
        std::map<std::string, QString> values;
        for (const auto& wheeled : kWheelControls)
            values[wheeled.name] = QString::number(valueOf(*control<QWidget>(wheeled.name)));
        for (const char* display : {"Text1", "Text2"})
            values[display] = control<QLineEdit>(display)->text();
        return values;
    }

    // Turns the wheel over the middle of `target` as the window system delivers it; true when the
    // event was taken there, so that nothing else under the pointer scrolls.
    static bool turnWheel(QWidget& target, int notches) {
        const QPointF middle = QRectF(target.rect()).center();
        QWheelEvent wheel(middle, target.mapToGlobal(middle), QPoint(), QPoint(0, 120 * notches),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        // Sent as QTest sends its input: sendEvent() would mark it as the program's own.
        QSpontaneKeyEvent::setSpontaneous(&wheel);
        QApplication::instance()->notify(&target, &wheel);
        return wheel.isAccepted();
    }

    // Moves the focus with Tab until `target` has it.
    static void tabTo(const QWidget& target) {
        for (int step = 0; step < 20 && !target.hasFocus(); ++step)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_TRUE(target.hasFocus());
    }
};

TEST_F(WindowWheelTest, OverAnUnfocusedListOrSliderTheWheelChangesNothing) {
    for (const auto& wheeled : kWheelControls) {
        SCOPED_TRACE(wheeled.name);
        control<QWidget>("Command1")->setFocus();
        const auto before = state();
        QWidget& target = *control<QWidget>(wheeled.name);
        for (int notches : {wheeled.notches, -wheeled.notches, 3, -3})
            EXPECT_TRUE(turnWheel(target, notches));
        EXPECT_EQ(state(), before);
        EXPECT_FALSE(target.hasFocus()) << "the wheel gave it the focus";
    }
}

TEST_F(WindowWheelTest, OnceTabbedToAListOrSliderTakesTheWheel) {
    for (const auto& wheeled : kWheelControls) {
        SCOPED_TRACE(wheeled.name);
        QWidget& target = *control<QWidget>(wheeled.name);
        tabTo(target);
        auto expected = state();
        const int start = valueOf(target);
        EXPECT_TRUE(turnWheel(target, wheeled.notches));
        EXPECT_NE(valueOf(target), start);
        // Nothing but the control and the display that follows it changed.
        auto after = state();
        expected[wheeled.name] = after[wheeled.name];
        if (std::string(wheeled.name) == "Slider1") expected["Text1"] = after["Text1"];
        if (std::string(wheeled.name) == "Slider2") expected["Text2"] = after["Text2"];
        EXPECT_EQ(after, expected);
    }
}

TEST_F(WindowWheelTest, AClickGivesTheFocusAndTheWheelThenWorks) {
    auto* slider = control<QAbstractSlider>("Slider2");
    QTest::mouseClick(slider, Qt::LeftButton, Qt::NoModifier, QPoint(2, slider->height() / 2));
    ASSERT_TRUE(slider->hasFocus());
    const int position = slider->value();
    turnWheel(*slider, 1);
    EXPECT_GT(slider->value(), position);
    EXPECT_NE(control<QLineEdit>("Text2")->text(), QStringLiteral("0.0"));

    auto* list = control<QComboBox>("Combo4");
    QTest::mouseClick(list, Qt::LeftButton);
    list->hidePopup();
    ASSERT_TRUE(list->hasFocus());
    turnWheel(*list, -1);
    EXPECT_EQ(list->currentText(), QStringLiteral(" 3"));
}

}  // namespace
