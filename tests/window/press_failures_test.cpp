/*
 * Presses the panel's read buttons on a simulated bench where one driver call is made to fail or a
 * device stays silent. The checks cover the end of the log, the lamps and whether the bus is still
 * online. Faults are given to the panel when it is built, so a test chooses the failing press by
 * counting calls, not by changing the bench midway.
 */
#include <QComboBox>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/window/panel_rig.h"

namespace {

// &H8100 is ERR (&H8000) plus CMPL (&H0100).
const QString kInitFailedNoBoard =
    QStringLiteral("初期設定開始・・・STA:&H8100< ERR CMPL > err:ENEB<No GPIB board>・・失敗\r\n");
// Here ERR stands alone, without CMPL. The press that follows an ENEB failure ends like this once,
// and the one after it works.
const QString kInitFailedStaleBoard =
    QStringLiteral("初期設定開始・・・STA:&H8000< ERR > err:EDVR<DOS Error>・・失敗\r\n");

// A status read that lights all eight lamps of its row, then a press that fails at one step, then
// presses until one works again.
TEST(PressFailures, AFailedStepEndsThePressAndLeavesTheLampsAsTheyWere) {
    const struct {
        const char* fault;  // the failing call of the second press
        QString logEnd;
        bool leftOnline;
        std::vector<QString> laterPressEnds;  // how the presses after it end, the last one working
    } cases[] = {
        {"ibdev#3=ENEB", kInitFailedNoBoard, false, {kInitFailedStaleBoard, kClosedLog}},
        {"ibtmo#2=EARG", QStringLiteral("タイムアウト設定・・・・・失敗\r\n"), true, {kClosedLog}},
        {"ibsic#2=EABO",
         QStringLiteral("インターフェースクリアを発行・・・・・失敗\r\n"),
         true,
         {kClosedLog}},
        {"ibwrt#2=ENOL",
         QStringLiteral("を送信・・・\r\nSTA:&H8100< ERR CMPL > err:ENOL<No Listener>・・失敗\r\n"),
         true,
         {kClosedLog}},
        {"ibrd#2=EABO",
         QStringLiteral(
             "応答を受信する・・・STA:&HC100< ERR TIMO CMPL > err:EABO<Op. aborted>・・失敗\r\n"),
         true,
         {kClosedLog}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        Panel panel({"--reply", "1=255", "--fault", c.fault});
        // The reply 255 lights the whole row first, so a failing press that cleared the lamps
        // would show.
        EXPECT_TRUE(panel.press("Command3(0)").endsWith(kClosedLog));
        ASSERT_EQ(panel.litMask(0), 0xFFu);

        const QString log = panel.press("Command3(0)");
        EXPECT_TRUE(log.endsWith(c.logEnd)) << log.toStdString();
        EXPECT_EQ(panel.litMask(0), 0xFFu);
        EXPECT_EQ(panel.busOnline(), c.leftOnline);
        EXPECT_EQ(panel.gp.GpOpened, 1);

        for (const QString& end : c.laterPressEnds) {
            const QString later = panel.press("Command3(0)");
            EXPECT_TRUE(later.endsWith(end)) << later.toStdString();
        }
        EXPECT_FALSE(panel.busOnline());
    }
}

// The device at address 3 takes the query but has no reply to give, so the write succeeds and the
// read ends with TIMO.
TEST(PressFailures, ADeviceThatNeverAnswersTimesOutTheRead) {
    Panel panel({"--reply", "3="});
    panel.control<QComboBox>("Combo4")->setCurrentIndex(3);
    const QString log = panel.press("Command4(2)");
    EXPECT_TRUE(
        log.endsWith(QStringLiteral("・・成功\r\n応答を受信する・・・STA:&HC100< ERR TIMO CMPL > "
                                    "err:EABO<Op. aborted>・・失敗\r\n")))
        << log.toStdString();
    EXPECT_EQ(panel.litMask(16), 0u);
    EXPECT_TRUE(panel.busOnline());
}

// With no instrument at the ZAQ's address the query finds no listener, and the failed press leaves
// the bus online for close() to deal with.
TEST(PressFailures, ClosingTheWindowTakesOfflineWhatAFailedPressLeftOnline) {
    Panel panel({"--zaq", "none"});
    const QString log = panel.press("Command3(1)");
    EXPECT_TRUE(
        log.endsWith(QStringLiteral("STA:&H8100< ERR CMPL > err:ENOL<No Listener>・・失敗\r\n")));
    ASSERT_TRUE(panel.busOnline());
    panel.window.close();
    EXPECT_FALSE(panel.busOnline());
}

}  // namespace
