/*
 * Presses the panel's two analog output buttons on a simulated bench and checks the commands sent,
 * the log, the module's resulting voltages and the controls. Command1 sends both channels' ranges
 * and then both voltages, while Command2 sends zero volts and returns the sliders to their zero
 * positions. The bus is closed after a complete Command1 cycle but stays online after a failed
 * write.
 */
#include <QComboBox>
#include <QLineEdit>
#include <QSlider>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/window/panel_rig.h"

namespace {

const QString kZaq = QStringLiteral("ZAQ-415 GPIB ADDRESS =");

// The range goes first, so the position given is the last setting made on each channel. The combo
// indexes 0 to 5 select P10, P05, B10, B05, N10 and N05, as the expected commands below show.
void setChannels(Panel& panel, int range0, int position0, int range1, int position1) {
    panel.control<QComboBox>("Combo1")->setCurrentIndex(range0);
    panel.control<QSlider>("Slider1")->setValue(position0);
    panel.control<QComboBox>("Combo2")->setCurrentIndex(range1);
    panel.control<QSlider>("Slider2")->setValue(position1);
}

// Nothing is set before the press, so this fixes the startup state: both channels on 0 to +10 V
// with the sliders at zero.
TEST(AnalogOutput, SendsTheStartupSettingsAndLogsEveryCommand) {
    Panel panel;
    const QString log = panel.press("Command1");
    EXPECT_EQ(log, openedLog(kZaq, 1) +
                       QStringLiteral("CH0のDA出力範囲 : 0V～+10V\r\n"
                                      "CH1のDA出力範囲 : 0V～+10V\r\n"
                                      "CH０のDA出力範囲の設定・・・\r\n"
                                      "電圧範囲設定コマンド「:CONF:OUT CH0,P10,V11」\r\n"
                                      "CH１のDA出力範囲の設定・・・\r\n"
                                      "電圧範囲設定コマンド「:CONF:OUT CH1,P10,V11」\r\n"
                                      "\r\n"
                                      "CH０に 0(mV) 出力・・・\r\n"
                                      "電圧出力コマンド「:OUT CH0,0」\r\n"
                                      "CH１に 0(mV) 出力・・・\r\n"
                                      "電圧出力コマンド「:OUT CH1,0」\r\n") +
                       kClosedLog);
    // Both ranges must go out before either voltage.
    EXPECT_EQ(panel.writes(),
              (std::vector<std::string>{":CONF:OUT CH0,P10,V11", ":CONF:OUT CH1,P10,V11",
                                        ":OUT CH0,0", ":OUT CH1,0"}));
    EXPECT_FALSE(panel.busOnline());
}

TEST(AnalogOutput, SendsTheRangesAndTheDisplayedVoltages) {
    // The voltages follow from range and position. P10 moves 2.5 mV a step, so 4095 gives 10237.5.
    // B10 moves 5 mV a step around 2048, so 4095 gives 2047 * 5 = 10235. N05 counts 1.25 mV a step
    // down from 4095, so position 1 gives -4094 * 1.25 = -5117.5. Values go out with one decimal
    // at most: P05 at position 1 is 1.25 and is sent as 1.3.
    const struct {
        int range0, position0, range1, position1;
        std::vector<std::string> writes;
        double ch0, ch1;  // what the module then outputs
    } cases[] = {
        {2,
         4095,
         5,
         1,
         {":CONF:OUT CH0,B10,V11", ":CONF:OUT CH1,N05,V11", ":OUT CH0,10235", ":OUT CH1,-5117.5"},
         10235,
         -5117.5},
        {0,
         4095,
         1,
         1,
         {":CONF:OUT CH0,P10,V11", ":CONF:OUT CH1,P05,V11", ":OUT CH0,10237.5", ":OUT CH1,1.3"},
         10237.5,
         1.3},
        {3,
         2048,
         4,
         0,
         {":CONF:OUT CH0,B05,V11", ":CONF:OUT CH1,N10,V11", ":OUT CH0,0", ":OUT CH1,-10237.5"},
         0,
         -10237.5},
        {1,
         4095,
         5,
         0,
         {":CONF:OUT CH0,P05,V11", ":CONF:OUT CH1,N05,V11", ":OUT CH0,5118.8", ":OUT CH1,-5118.8"},
         5118.8,
         -5118.8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.writes[2] + " " + c.writes[3]);
        // A new panel for each case keeps writes and outputs of the previous one out of the
        // comparison.
        Panel panel;
        setChannels(panel, c.range0, c.position0, c.range1, c.position1);
        const QString log = panel.press("Command1");
        EXPECT_EQ(panel.writes(), c.writes);
        EXPECT_TRUE(log.contains(QString::fromStdString("「" + c.writes[2] + "」")));
        EXPECT_TRUE(log.endsWith(kClosedLog));
        // The module holds the rounded value it was sent, 5118.8 and not 5118.75.
        EXPECT_DOUBLE_EQ(panel.bench.zaq()->outputMillivolts(0), c.ch0);
        EXPECT_DOUBLE_EQ(panel.bench.zaq()->outputMillivolts(1), c.ch1);
    }
}

TEST(AnalogOutput, ZeroVoltsThenSlidersAndDisplaysReturnToZeroWhateverTheOutcome) {
    // The second round has no module on the bus, so the cycle cannot complete, yet the controls
    // must still return to zero.
    for (const char* zaq : {"1", "none"}) {
        SCOPED_TRACE(zaq);
        Panel panel({"--zaq", zaq});
        setChannels(panel, 2, 100, 5, 10);
        panel.press("Command2");
        ASSERT_FALSE(panel.writes().empty());
        EXPECT_EQ(panel.writes()[0], ":CONF:OUT CH0,B10,V11");
        // The full list of writes is expected only when the module answers.
        if (std::string(zaq) == "1") {
            EXPECT_EQ(panel.writes(),
                      (std::vector<std::string>{":CONF:OUT CH0,B10,V11", ":CONF:OUT CH1,N05,V11",
                                                ":OUT CH0,0", ":OUT CH1,0"}));
        }
        // Zero volts lies at a different position in each kind of range: the middle, 2048, for B10
        // and the top, 4095, for N05.
        EXPECT_EQ(panel.control<QSlider>("Slider1")->value(), 2048);
        EXPECT_EQ(panel.control<QSlider>("Slider2")->value(), 4095);
        EXPECT_EQ(panel.control<QLineEdit>("Text1")->text(), "0.0");
        EXPECT_EQ(panel.control<QLineEdit>("Text2")->text(), "0.0");
    }
    // For the ranges that start at 0 V, here P05 and P10, zero is the bottom of the slider.
    Panel panel;
    setChannels(panel, 1, 300, 0, 7);
    panel.press("Command2");
    EXPECT_EQ(panel.control<QSlider>("Slider1")->value(), 0);
    EXPECT_EQ(panel.control<QSlider>("Slider2")->value(), 0);
}

TEST(AnalogOutput, AFailedWriteIsLoggedAndEndsTheCycle) {
    // Both ranges are logged before the first write, so this text stands in the log of every case,
    // even when that write fails.
    const QString ranges =
        QStringLiteral("CH0のDA出力範囲 : 0V～+10V\r\nCH1のDA出力範囲 : 0V～+10V\r\n");
    const QString command1 = QStringLiteral(
        "CH０のDA出力範囲の設定・・・\r\n電圧範囲設定コマンド「:CONF:OUT CH0,P10,V11」\r\n");
    const QString command2 = QStringLiteral(
        "CH１のDA出力範囲の設定・・・\r\n電圧範囲設定コマンド「:CONF:OUT CH1,P10,V11」\r\n");
    const QString command3 =
        QStringLiteral("\r\nCH０に 0(mV) 出力・・・\r\n電圧出力コマンド「:OUT CH0,0」\r\n");
    const QString command4 =
        QStringLiteral("CH１に 0(mV) 出力・・・\r\n電圧出力コマンド「:OUT CH1,0」\r\n");
    // The status is a sum of bits: ERR &H8000 and CMPL &H100 give &H8100. The abort below adds
    // TIMO &H4000, which makes &HC100.
    const QString noListener =
        QStringLiteral("STA:&H8100< ERR CMPL > err:ENOL<No Listener>・・失敗\r\n");
    const QString aborted =
        QStringLiteral("STA:&HC100< ERR TIMO CMPL > err:EABO<Op. aborted>・・失敗\r\n");
    // The number after # picks the ibwrt call that fails: 1 and 2 set the ranges, 3 and 4 the
    // voltages. The failed write is itself recorded, so a fault on the third gives three writes.
    const struct {
        std::vector<std::string> bench;
        QString afterRanges;
        std::size_t writes;
    } cases[] = {
        {{"--zaq", "none"}, command1 + noListener, 1},
        {{"--fault", "ibwrt#2=ENOL"}, command1 + command2 + noListener, 2},
        {{"--fault", "ibwrt#3=EABO"}, command1 + command2 + command3 + aborted, 3},
        {{"--fault", "ibwrt#4=ENOL"}, command1 + command2 + command3 + command4 + noListener, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bench.back());
        Panel panel(c.bench);
        // The expected log ends with the failure line, so this also checks that no closing text
        // follows.
        EXPECT_EQ(panel.press("Command1"), openedLog(kZaq, 1) + ranges + c.afterRanges);
        EXPECT_EQ(panel.writes().size(), c.writes);
        EXPECT_TRUE(panel.busOnline());
    }
}

}  // namespace
