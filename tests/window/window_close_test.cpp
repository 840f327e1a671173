#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QPlainTextEdit>
#include <QWindow>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/asked_call.h"
#include "tests/window/panel_rig.h"

namespace {

using test_support::asked;
using test_support::AskedCall;

struct CloseWay {
    const char* name;
    std::function<void(ZAQ415XDP926&)> close;
};

void PrintTo(const CloseWay& way, std::ostream* out) {
    *out << way.name;
}

class WindowCloseTest : public WindowTest, public testing::WithParamInterface<CloseWay> {
protected:
    // Board 0 and the device at address 1 online, as an action that failed leaves them.
    void bringBusOnline() {
        const std::array<int16_t, 2> list = {1, -1};
        ASSERT_EQ(gp.GpInit(0, list) & bus::kFailMask, 0);
        ASSERT_EQ(gp.GpOpened, 1);
        calls.clear();
    }
};

TEST_P(WindowCloseTest, ClosingTakesTheBusOfflineOnce) {
    window.show();
    bringBusOnline();

    GetParam().close(window);

    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(gp.GpOpened, 0);
    // The board's descriptor, then the device's.
    EXPECT_EQ(asked(calls), (std::vector<AskedCall>{{gpib::Call::ibonl, {16, 0}, ""},
                                                    {gpib::Call::ibonl, {17, 0}, ""}}));
    EXPECT_TRUE(window.logPane()->toPlainText().isEmpty());

    bringBusOnline();
    QCloseEvent second;
    QApplication::sendEvent(&window, &second);
    EXPECT_TRUE(second.isAccepted());
    EXPECT_TRUE(calls.empty()) << "a second close event went to the bus";
    EXPECT_EQ(gp.GpOpened, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, WindowCloseTest,
    testing::Values(CloseWay{"QuitMenuItem",
                             [](ZAQ415XDP926& w) { w.findChild<QAction*>("mnuQuit")->trigger(); }},
                    // The path of the title bar's close button and the system's close command: the
                    // platform window is asked to close.
                    CloseWay{"PlatformClose", [](ZAQ415XDP926& w) { w.windowHandle()->close(); }},
                    CloseWay{"WidgetClose", [](ZAQ415XDP926& w) { w.close(); }}),
    [](const testing::TestParamInfo<CloseWay>& way) { return std::string(way.param.name); });

}  // namespace
