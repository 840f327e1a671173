/*
 * Drives the panel's two digital output buttons against the bench and checks the command sent, the
 * log and whether the bus is left online. Each test sets the controls first, since the press reads
 * them. Command5(1) switches the line chosen in Combo6 to the state in Combo5, and Command5(0)
 * sends the number in Text4. A press that succeeds closes the bus; one that fails leaves it
 * online.
 */
#include <QComboBox>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/window/panel_rig.h"

namespace {

const QString kXdp = QStringLiteral("XDP-926 GPIB ADDRESS =");

TEST(DigitalOutput, SwitchesOneLineAndLogsTheResultWithThreeDots) {
    Panel panel;
    // Indexes count from 0 but the command counts lines from 1: index 2 becomes LD3, and switching
    // it on sets bit 2 of the output byte, 0b100.
    panel.control<QComboBox>("Combo6")->setCurrentIndex(2);
    panel.control<QComboBox>("Combo5")->setCurrentIndex(1);
    EXPECT_EQ(panel.press("Command5(1)"),
              openedLog(kXdp, 2) +
                  QStringLiteral("出力コマンド 「:OUT LD3,0,1」を送信・・・\r\n"
                                 "出力結果・・・STA:&H100< CMPL > err:&H0・・・成功\r\n") +
                  kClosedLog);
    EXPECT_EQ(panel.bench.xdp()->outputByte(), 0b100);
    EXPECT_FALSE(panel.busOnline());
}

TEST(DigitalOutput, LineCommands) {
    const struct {
        int line, state;
        std::string command;
    } cases[] = {{7, 1, ":OUT LD8,0,1"}, {0, 0, ":OUT LD1,0,0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        Panel panel;
        panel.control<QComboBox>("Combo6")->setCurrentIndex(c.line);
        panel.control<QComboBox>("Combo5")->setCurrentIndex(c.state);
        panel.press("Command5(1)");
        EXPECT_EQ(panel.writes(), std::vector<std::string>{c.command});
    }
}

TEST(DigitalOutput, SendsTheEntryAsAWholeNumberAndLogsTheResultWithTwoDots) {
    // Halves round to the even neighbour: 12.5 gives 12 and 13.5 gives 14. The entry
    // 12.5000000000000001 must give 13 although its nearest double is exactly 12.5, so the typed
    // digits decide. -0.5 gives 0 without a minus sign.
    const struct {
        const char* entry;
        std::string command;
    } cases[] = {
        {"255", ":OUT BYTE0,0,255"},
        {"0", ":OUT BYTE0,0,0"},
        {"007", ":OUT BYTE0,0,7"},
        {"12.5", ":OUT BYTE0,0,12"},
        {"13.5", ":OUT BYTE0,0,14"},
        {"-5", ":OUT BYTE0,0,-5"},
        {"12.5000000000000001", ":OUT BYTE0,0,13"},
        {"2.5E0", ":OUT BYTE0,0,2"},
        {"-1.5", ":OUT BYTE0,0,-2"},
        {"-0.5", ":OUT BYTE0,0,0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        Panel panel;
        panel.control<QLineEdit>("Text4")->setText(c.entry);
        const QString log = panel.press("Command5(0)");
        EXPECT_EQ(panel.writes(), std::vector<std::string>{c.command});
        const QString command = QString::fromStdString(c.command);
        // The bus takes every one; the module itself refuses -5 with its command-error bit.
        EXPECT_EQ(log, openedLog(kXdp, 2) + "出力コマンド 「" + command +
                           "」を送信・・・\r\n出力結果・・・STA:&H100< CMPL > err:&H0・・成功\r\n" +
                           kClosedLog);
    }
}

TEST(DigitalOutput, AnEntryWithoutAWholeNumberSendsNothing) {
    Panel panel;
    // The magnitude is past what a double can hold. The press has opened the bus by the time it
    // gives up, and ends without closing it.
    panel.control<QLineEdit>("Text4")->setText("-1e400");
    EXPECT_EQ(panel.press("Command5(0)"),
              openedLog(kXdp, 2) + QStringLiteral("出力データを数値に変換できません・・失敗\r\n"));
    EXPECT_TRUE(panel.writes().empty());
    EXPECT_TRUE(panel.busOnline());
}

TEST(DigitalOutput, AFailedWriteEndsWithTheButtonsFailureText) {
    const struct {
        const char* button;
        QString failure;
    } cases[] = {{"Command5(0)", QStringLiteral("・・失敗")},
                 {"Command5(1)", QStringLiteral("・・・失敗")}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // Without an XDP-926 on the bench the write finds no listener, which fails both buttons at
        // the same call.
        Panel panel({"--xdp", "none"});
        const QString log = panel.press(c.button);
        EXPECT_TRUE(log.endsWith(
            QStringLiteral(
                "」を送信・・・\r\n出力結果・・・STA:&H8100< ERR CMPL > err:ENOL<No Listener>") +
            c.failure + "\r\n"));
        EXPECT_TRUE(panel.busOnline());
    }
}

}  // namespace
