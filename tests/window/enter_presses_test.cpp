/*
 * Checks that Space, Return and the keypad's Enter each work the focused button of the panel
 * exactly once per stroke. Presses are counted through the log: a test notes the count, sends keys
 * and expects it to rise by one. The fixture shows the window and waits until it is active,
 * because a widget gains keyboard focus only in an active window.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QTest>

#include <gtest/gtest.h>

#include "tests/window/panel_rig.h"

namespace {

// Every press logs the PC's address line once.
qsizetype pressesLogged(const Panel& panel) {
    // The count covers the whole log so far, so callers compare it with an earlier count and not
    // with a fixed number.
    return panel.window.logText().count(QStringLiteral("パソコン GPIB ADDRESS = 0"));
}

const char* const kButtons[] = {"Command1",    "Command2",    "Command3(0)", "Command3(1)",
                                "Command4(2)", "Command4(3)", "Command5(0)", "Command5(1)"};

const struct {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
} kPressKeys[] = {
    {"Space", Qt::Key_Space, Qt::NoModifier},
    {"Return", Qt::Key_Return, Qt::NoModifier},
    {"Enter of the keypad", Qt::Key_Enter, Qt::KeypadModifier},
};

// QTest::keyClick makes a full press and release; this sends one half alone and can mark it as
// auto-repeat, which playing a held key needs.
void sendKey(QWidget& target, QEvent::Type type, Qt::Key key, Qt::KeyboardModifiers modifiers,
             bool autoRepeat) {
    QKeyEvent event(type, key, modifiers, QString(), autoRepeat);
    QApplication::sendEvent(&target, &event);
}

class EnterPresses : public testing::Test {
protected:
    void SetUp() override {
        panel.window.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&panel.window));
    }

    QAbstractButton& focus(const char* name) {
        auto& button = *panel.control<QAbstractButton>(name);
        button.setFocus();
        EXPECT_TRUE(button.hasFocus());
        return button;
    }

    Panel panel;
};

TEST_F(EnterPresses, ReturnEnterAndSpaceEachPressTheFocusedButtonOnce) {
    for (const char* name : kButtons) {
        for (const auto& key : kPressKeys) {
            SCOPED_TRACE(testing::Message() << name << ", " << key.name);
            QAbstractButton& button = focus(name);
            const qsizetype before = pressesLogged(panel);
            QTest::keyClick(&button, key.key, key.modifiers);
            EXPECT_EQ(pressesLogged(panel), before + 1);
        }
    }
}

TEST_F(EnterPresses, AHeldKeyPressesOnceWhenReleased) {
    for (const auto& key : kPressKeys) {
        SCOPED_TRACE(key.name);
        QAbstractButton& button = focus("Command3(0)");
        const qsizetype before = pressesLogged(panel);
        sendKey(button, QEvent::KeyPress, key.key, key.modifiers, false);
        EXPECT_TRUE(button.isDown());
        // A held key is played as release and press pairs marked auto-repeat. A button that took
        // such a release for the real one would press here and fail the count below.
        for (int repeat = 0; repeat < 3; ++repeat) {
            sendKey(button, QEvent::KeyRelease, key.key, key.modifiers, true);
            sendKey(button, QEvent::KeyPress, key.key, key.modifiers, true);
        }
        EXPECT_EQ(pressesLogged(panel), before) << "pressed before the key was released";
        sendKey(button, QEvent::KeyRelease, key.key, key.modifiers, false);
        EXPECT_EQ(pressesLogged(panel), before + 1);
        EXPECT_FALSE(button.isDown());
    }
}

}  // namespace
