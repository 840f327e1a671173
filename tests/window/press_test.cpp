#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bus/mgpni.h"
#include "gpib/driver.h"
#include "sim/bench.h"
#include "sim/bench_options.h"
#include "tests/window/panel_rig.h"
#include "tests/window/window_probe.h"
#include "window/zaq415xdp926.h"

namespace {

// The bench behind a driver that notes, at every call, whether the busy cursor shows.
class CursorWatchingDriver final : public gpib::Driver {
public:
    explicit CursorWatchingDriver(sim::Bench& bench) : bench_(bench) {}

    std::vector<bool> busyAtCall;  // one element per driver call, in call order

    int ibdev(int boardIndex, int pad, int sad, int tmo, int eot, int eos) override {
        note();
        return bench_.ibdev(boardIndex, pad, sad, tmo, eot, eos);
    }
    int ibeos(int ud, int eos) override {
        note();
        return bench_.ibeos(ud, eos);
    }
    int ibtmo(int ud, int tmo) override {
        note();
        return bench_.ibtmo(ud, tmo);
    }
    int ibconfig(int ud, int option, int value) override {
        note();
        return bench_.ibconfig(ud, option, value);
    }
    int ibsic(int ud) override {
        note();
        return bench_.ibsic(ud);
    }
    int ibonl(int ud, int online) override {
        note();
        return bench_.ibonl(ud, online);
    }
    int ibwrt(int ud, const void* buffer, long count) override {
        note();
        return bench_.ibwrt(ud, buffer, count);
    }
    int ibrd(int ud, void* buffer, long count) override {
        note();
        return bench_.ibrd(ud, buffer, count);
    }
    int ibsta() const override { return bench_.ibsta(); }
    int iberr() const override { return bench_.iberr(); }
    long ibcntl() const override { return bench_.ibcntl(); }

private:
    void note() {
        const QCursor* cursor = QApplication::overrideCursor();
        busyAtCall.push_back(cursor != nullptr && cursor->shape() == Qt::WaitCursor);
    }

    sim::Bench& bench_;
};

sim::BenchOptions benchOptions(const std::vector<std::string>& words) {
    const sim::ParsedOptions parsed = sim::parseBenchOptions(words);
    EXPECT_EQ(parsed.error, "");
    return parsed.options;
}

// Every kind of press, also those that end early on a failure: each driver call of the press sees
// the busy cursor, and the press leaves no cursor of its own behind.
TEST(Press, TheBusyCursorShowsAtEveryDriverCallOfThePress) {
    const struct {
        const char* button;
        std::vector<std::string> bench;
    } cases[] = {
        {"Command1", {}},
        {"Command2", {}},
        {"Command3(0)", {}},
        {"Command3(1)", {}},
        {"Command4(2)", {}},
        {"Command4(3)", {}},
        {"Command5(0)", {}},
        {"Command5(1)", {}},
        {"Command1", {"--fault", "ibwrt#1=ENOL"}},
        {"Command3(0)", {"--fault", "ibrd=EABO"}},
        {"Command4(3)", {"--reply", "2=IN"}},
        {"Command5(1)", {"--fault", "ibdev#1=ENEB"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.button << (c.bench.empty() ? "" : " ")
                                        << (c.bench.empty() ? "" : c.bench.back()));
        sim::Bench bench(benchOptions(c.bench));
        CursorWatchingDriver driver(bench);
        bus::MGPNI gp(driver);
        ZAQ415XDP926 window(gp);
        ASSERT_EQ(QApplication::overrideCursor(), nullptr);

        findControl<QAbstractButton>(window, QString::fromLatin1(c.button))->click();
        EXPECT_FALSE(driver.busyAtCall.empty());
        for (std::size_t call = 0; call < driver.busyAtCall.size(); ++call)
            EXPECT_TRUE(driver.busyAtCall[call]) << "driver call " << call + 1;
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        while (QApplication::overrideCursor() != nullptr) QApplication::restoreOverrideCursor();
    }
}

// Closing the window after a press that failed takes the bus offline; each of those driver calls,
// which may block as a press's do, sees the busy cursor, and the close leaves none behind.
TEST(Press, TheBusyCursorShowsAtEveryDriverCallOfTheClose) {
    sim::Bench bench(benchOptions({"--fault", "ibwrt#1=ENOL"}));
    CursorWatchingDriver driver(bench);
    bus::MGPNI gp(driver);
    ZAQ415XDP926 window(gp);
    findControl<QAbstractButton>(window, QStringLiteral("Command1"))->click();
    driver.busyAtCall.clear();

    window.close();
    ASSERT_FALSE(driver.busyAtCall.empty());
    for (std::size_t call = 0; call < driver.busyAtCall.size(); ++call)
        EXPECT_TRUE(driver.busyAtCall[call]) << "driver call " << call + 1;
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    while (QApplication::overrideCursor() != nullptr) QApplication::restoreOverrideCursor();
}

// The program's appends are no edits the operator can take back: after a press the pane offers no
// undo, and Ctrl+Z or the pane's undo leave the log and the pane as they were.
TEST(Press, ThePaneOffersNoUndoOfThePressesAppends) {
    Panel panel({"--reply", "1=5\\r\\n"});
    panel.press("Command3(0)");
    panel.press("Command5(1)");
    QPlainTextEdit* pane = panel.window.logPane();
    const std::string log = panel.window.logText().toStdString();
    const std::string shown = pane->toPlainText().toStdString();
    ASSERT_FALSE(log.empty());

    EXPECT_FALSE(pane->document()->isUndoAvailable());
    QTest::keyClick(pane, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(panel.window.logText().toStdString(), log);
    EXPECT_EQ(pane->toPlainText().toStdString(), shown);
    pane->undo();
    EXPECT_EQ(panel.window.logText().toStdString(), log);
    EXPECT_EQ(pane->toPlainText().toStdString(), shown);
}

}  // namespace
