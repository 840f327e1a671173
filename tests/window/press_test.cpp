#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/window/panel_rig.h"

namespace {

// Notes in busyAtCall, at every driver call of the panel, whether the busy cursor shows.
void watchTheCursor(Panel& panel, std::vector<bool>& busyAtCall) {
    panel.onCall = [&busyAtCall](const gpib::CallRecord&) {
        const QCursor* cursor = QApplication::overrideCursor();
        busyAtCall.push_back(cursor != nullptr && cursor->shape() == Qt::WaitCursor);
    };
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
        Panel panel(c.bench);
        std::vector<bool> busyAtCall;  // one element per driver call, in call order
        watchTheCursor(panel, busyAtCall);
        ASSERT_EQ(QApplication::overrideCursor(), nullptr);

        panel.control<QAbstractButton>(QString::fromLatin1(c.button))->click();
        EXPECT_FALSE(busyAtCall.empty());
        for (std::size_t call = 0; call < busyAtCall.size(); ++call)
            EXPECT_TRUE(busyAtCall[call]) << "driver call " << call + 1;
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        while (QApplication::overrideCursor() != nullptr) QApplication::restoreOverrideCursor();
    }
}

// Closing the window after a press that failed takes the bus offline; each of those driver calls,
// which may block as a press's do, sees the busy cursor, and the close leaves none behind.
TEST(Press, TheBusyCursorShowsAtEveryDriverCallOfTheClose) {
    Panel panel({"--fault", "ibwrt#1=ENOL"});
    panel.press("Command1");
    std::vector<bool> busyAtCall;
    watchTheCursor(panel, busyAtCall);

    panel.window.close();
    ASSERT_FALSE(busyAtCall.empty());
    for (std::size_t call = 0; call < busyAtCall.size(); ++call)
        EXPECT_TRUE(busyAtCall[call]) << "driver call " << call + 1;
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
