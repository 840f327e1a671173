#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QString>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bus/mgpni.h"
#include "gpib/recorded_driver.h"
#include "sim/bench.h"
#include "tests/support/bench_without_optional_calls.h"
#include "tests/window/panel_rig.h"
#include "window/input_watch.h"
#include "window/log_glyphs.h"

namespace {

// Every character of the log but the line ends is among the glyphs.
void expectDrawnAhead(const QString& log, const char* what) {
    const QString glyphs = logGlyphs();
    for (const QChar character : log) {
        if (character == u'\r' || character == u'\n') continue;
        EXPECT_TRUE(glyphs.contains(character))
            << "U+" << std::hex << int(character.unicode()) << " after " << what;
    }
}

template <typename Control>
Control* part(const QObject& parent, const char* name) {
    auto* found = parent.findChild<Control*>(QLatin1String(name));
    if (found == nullptr) throw std::runtime_error(std::string("no part ") + name);
    return found;
}

// Runs the scan of the bus and closes the box that reports it.
void scan(test_support::PanelRig& panel) {
    QTimer::singleShot(0, [] {
        if (QWidget* box = QApplication::activeModalWidget()) box->close();
    });
    part<QAction>(panel.window, "mnuScan")->trigger();
}

// Opens the command console at `address` and clicks each of its bus buttons after a query.
void useConsole(test_support::PanelRig& panel, int address) {
    part<QAction>(panel.window, "mnuConsole")->trigger();
    const auto& console = *part<QWidget>(panel.window, "CommandConsole");
    part<QComboBox>(console, "ConsoleAddress")->setCurrentIndex(address);
    QTest::keyClicks(part<QLineEdit>(console, "ConsoleCommand"), QStringLiteral(":STAT:EXT:COND?"));
    for (const char* button : {"ConsoleSend", "ConsoleSerialPoll", "ConsoleReceive",
                               "ConsoleDeviceClear", "ConsoleWaitSrq"})
        part<QPushButton>(console, button)->click();
}

const char* const kButtons[] = {"Command1",    "Command2",    "Command3(0)", "Command3(1)",
                                "Command4(2)", "Command4(3)", "Command5(0)", "Command5(1)"};

// Every character that the panel's presses log, on a bench that answers, one without instruments
// and one whose input port answers with no number, is among the glyphs drawn ahead of the first
// press; the line ends are not drawn.
TEST(LogGlyphs, HoldEveryCharacterThePressesLog) {
    const std::vector<std::string> benches[] = {
        {}, {"--zaq", "none", "--xdp", "none"}, {"--reply", "2=none"}};
    const QString glyphs = logGlyphs();
    for (const std::vector<std::string>& words : benches) {
        Panel panel(words);
        for (const char* button : kButtons) {
            const QString log = panel.press(QString::fromLatin1(button));
            for (const QChar character : log) {
                if (character == u'\r' || character == u'\n') continue;
                EXPECT_TRUE(glyphs.contains(character))
                    << "U+" << std::hex << int(character.unicode()) << " in " << button;
            }
        }
    }
    EXPECT_EQ(glyphs.size(), QSet<QChar>(glyphs.begin(), glyphs.end()).size()) << "each once";
}

// So is every character that the tools log: the scan with listeners and without, the console's
// actions at a module's address and at another, the watch's start and end lines, and each tool's
// line for a driver that lacks its call.
TEST(LogGlyphs, HoldEveryCharacterTheToolsLog) {
    {
        Panel panel({"--reply", "7=x", "--srq", "1#1"});
        scan(panel);
        useConsole(panel, 1);
        useConsole(panel, 7);
        part<QAction>(panel.window, "mnuInputWatch")->trigger();
        auto& watch = *part<InputWatch>(panel.window, "InputWatch");
        part<QComboBox>(watch, "period")->setCurrentIndex(0);
        part<QPushButton>(watch, "start")->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return watch.reads().size() >= 2; }, 5000));
        part<QPushButton>(watch, "stop")->click();
        expectDrawnAhead(panel.window.logText(), "the scan, the console and the watch");
    }
    {
        Panel empty({"--zaq", "none", "--xdp", "none"});
        scan(empty);
        expectDrawnAhead(empty.window.logText(), "a scan that found none");
    }
    test_support::BenchWithoutOptionalCalls driver;
    bus::MGPNI gp(driver);
    test_support::PanelRig panel(gp);
    scan(panel);
    useConsole(panel, 1);
    expectDrawnAhead(panel.window.logText(), "the tools on a driver that lacks their calls");
}

}  // namespace
