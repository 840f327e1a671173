// Where the tool windows open: beside the main window, on screen.
#include <QAction>
#include <QApplication>
#include <QScreen>

#include <gtest/gtest.h>

#include "tests/window/panel_rig.h"
#include "window/beside_window.h"

namespace {

const QRect kScreen(0, 0, 1920, 1080);
const QSize kTool(620, 400);

// Each case: the main window's frame, the tool's size, the screen's free area, and where the tool
// goes.
TEST(BesideWindow, TakesTheFirstSideWithRoomAndStaysOnScreen) {
    const struct {
        const char* name;
        QRect main;
        QSize tool;
        QRect available;
        QRect placed;
    } cases[] = {
        {"right", {100, 100, 661, 460}, kTool, kScreen, {769, 100, 620, 400}},
        {"left at the screen's right edge",
         {1200, 50, 661, 460},
         kTool,
         kScreen,
         {572, 50, 620, 400}},
        {"right, raised to stay on screen",
         {100, 900, 661, 160},
         kTool,
         kScreen,
         {769, 680, 620, 400}},
        {"below when neither side has room",
         {300, 20, 1300, 460},
         kTool,
         kScreen,
         {300, 488, 620, 400}},
        {"above when only above has room",
         {300, 600, 1300, 460},
         kTool,
         kScreen,
         {300, 192, 620, 400}},
        {"on a screen that does not begin at 0",
         {1920, 0, 661, 460},
         kTool,
         {1920, 0, 1920, 1040},
         {2589, 0, 620, 400}},
        // No side has room: on screen, over as little of the main window as can be.
        {"no room", {70, 70, 661, 460}, kTool, {0, 0, 800, 600}, {70, 200, 620, 400}},
        // Larger than the screen: shrunk to it.
        {"too large", {0, 0, 300, 200}, {900, 700}, {0, 0, 500, 300}, {0, 0, 500, 300}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(besideRect(c.main, c.tool, c.available), c.placed) << c.name;
}

// The console and the watch open within the screen, each beside the panel as far as the screen
// allows: over less of the panel than centred on it.
TEST(BesideWindow, TheToolWindowsOpenOnScreen) {
    Panel panel;
    panel.window.show();
    const QRect available = panel.window.screen()->availableGeometry();
    for (const char* entry : {"mnuConsole", "mnuInputWatch"}) {
        SCOPED_TRACE(entry);
        panel.window.findChild<QAction*>(QLatin1String(entry))->trigger();
        QWidget* opened = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->isVisible() && widget != &panel.window) opened = widget;
        ASSERT_NE(opened, nullptr);
        EXPECT_TRUE(available.contains(opened->frameGeometry()))
            << opened->frameGeometry().x() << "," << opened->frameGeometry().y();
        QRect centred = opened->frameGeometry();
        centred.moveCenter(panel.window.frameGeometry().center());
        EXPECT_LT(opened->frameGeometry().intersected(panel.window.frameGeometry()).width() *
                      opened->frameGeometry().intersected(panel.window.frameGeometry()).height(),
                  centred.intersected(panel.window.frameGeometry()).width() *
                      centred.intersected(panel.window.frameGeometry()).height());
        opened->close();
    }
}

}  // namespace
