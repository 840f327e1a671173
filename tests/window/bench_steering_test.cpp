// The simulated panel's window ベンチの操作, offscreen: its switches, service request, module off
// the bus and next-call fault reach the bench, as the panel's own presses then show, while the
// panel's log holds the presses' lines only; its status bytes follow the bench.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include "tests/window/panel_rig.h"
#include "window/bench_steering.h"

namespace {

const QString kXdp = QStringLiteral("XDP-926 GPIB ADDRESS =");
const QString kWriteOk = QStringLiteral("STA:&H100< CMPL > err:&H0・・成功\r\n");
// &H2100 is END (&H2000) with CMPL (&H100).
const QString kReadOk =
    QStringLiteral("応答を受信する・・・STA:&H2100< END CMPL > err:&H0・・成功\r\n");
const QString kInputQuery = QStringLiteral("入力読み取りコマンド「:INPUT? BYTE0」を送信・・・\r\n");

// The whole log of a successful input-port read of the XDP-926 at address 2.
QString xdpInputRead(const QString& reply) {
    // The reply is passed without its CR LF, which is added here before the closing quotation
    // mark.
    return openedLog(kXdp, 2) + kInputQuery + kWriteOk + kReadOk + QStringLiteral("受信データ「") +
           reply + QStringLiteral("\r\n」\r\n") + kClosedLog;
}

// Each test starts with the steering window opened through its menu entry, which is looked up only
// after addBenchSteering has run.
class Steered : public WindowTest {
protected:
    Steered() {
        addBenchSteering(window, bench);
        control<QAction>(QStringLiteral("mnuBenchSteering"))->trigger();
        steering = control<BenchSteering>(QStringLiteral("BenchSteering"));
    }

    template <typename Control>
    Control* part(const QString& name) const {
        // EXPECT rather than ASSERT, which cannot be used in a function that returns a value; a
        // missing part is named in the failure and comes back as null.
        auto* found = steering->findChild<Control*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }

    QString lastChange() const {
        const QStringList lines =
            part<QPlainTextEdit>(QStringLiteral("changes"))->toPlainText().split(u'\n');
        // Keeps what follows the first double blank of the last line, so the text before it may
        // vary; a line without a double blank gives an empty string.
        return lines.last().section(QStringLiteral("  "), 1);
    }

    BenchSteering* steering = nullptr;
};

TEST_F(Steered, XdpSwitchesSetItsInputsUntilTheyFollowItsOutputsAgain) {
    QCheckBox* follow = part<QCheckBox>(QStringLiteral("follow2"));
    EXPECT_TRUE(follow->isChecked()) << "the inputs follow the outputs at the start";
    EXPECT_FALSE(part<QCheckBox>(QStringLiteral("line2_1"))->isEnabled());
    // Leaving follow mode keeps the value the inputs had, 0 here, and reports it as an input
    // change.
    follow->click();
    EXPECT_EQ(lastChange(), QStringLiteral("input 2 0: ok"));
    part<QCheckBox>(QStringLiteral("line2_1"))->click();
    part<QCheckBox>(QStringLiteral("line2_8"))->click();
    EXPECT_EQ(lastChange(), QStringLiteral("input 2 129: ok"));

    EXPECT_EQ(press(QStringLiteral("Command4(3)")), xdpInputRead(QStringLiteral("IN129")))
        << "the panel's log holds the press's lines only";
    EXPECT_EQ(litMask(24), 0x81u);

    control<QLineEdit>(QStringLiteral("Text4"))->setText(QStringLiteral("6"));
    press(QStringLiteral("Command5(0)"));
    EXPECT_EQ(press(QStringLiteral("Command4(3)")), xdpInputRead(QStringLiteral("IN129")));
    follow->click();
    EXPECT_EQ(lastChange(), QStringLiteral("follow 2: ok"));
    settle();  // nothing left to show
    EXPECT_EQ(press(QStringLiteral("Command4(3)")), xdpInputRead(QStringLiteral("IN6")));
    EXPECT_EQ(litMask(24), 6u);
    settle();
    EXPECT_TRUE(part<QCheckBox>(QStringLiteral("line2_2"))->isChecked())
        << "the switches show the inputs that follow the outputs";
}

TEST_F(Steered, ZaqSwitchesSetItsInputPort) {
    // Searched directly because part() would record a failure for the missing control that is
    // expected here.
    EXPECT_EQ(steering->findChild<QCheckBox*>(QStringLiteral("follow1")), nullptr)
        << "nothing is wired to the ZAQ-415's inputs";
    part<QCheckBox>(QStringLiteral("line1_3"))->click();
    press(QStringLiteral("Command3(1)"));
    EXPECT_EQ(litMask(8), 4u);
}

TEST_F(Steered, AServiceRequestShowsInTheStatusByteUntilAPollReadsIt) {
    QLabel* statusByte = part<QLabel>(QStringLiteral("statusByte1"));
    EXPECT_EQ(statusByte->text(), QStringLiteral("0x00"));
    part<QPushButton>(QStringLiteral("srq1"))->click();
    EXPECT_EQ(lastChange(), QStringLiteral("srq 1: ok"));
    EXPECT_EQ(statusByte->text(), QStringLiteral("0x40 RQS"));
    settle();  // nothing left to show
    // Taken before the poll, so the last check can show that calls made straight on the bench add
    // nothing to the panel's log.
    const QString log = window.logText();
    char polled = 0;
    // Opens primary address 1 with timeout code 11, one second. As polled starts at 0, the 0x40
    // can only come from the poll.
    const int ud = bench.ibdev(0, 1, 0, 11, 1, 0);
    bench.ibrsp(ud, &polled);
    EXPECT_EQ(polled, 0x40);
    settle();
    EXPECT_EQ(statusByte->text(), QStringLiteral("0x00")) << "shown as the bench changed";
    EXPECT_EQ(window.logText(), log);
}

TEST_F(Steered, AModuleOffTheBusIsNotHeardUntilItIsBack) {
    QCheckBox* present = part<QCheckBox>(QStringLiteral("present2"));
    EXPECT_TRUE(present->isChecked());
    present->click();
    EXPECT_EQ(lastChange(), QStringLiteral("absent 2: ok"));
    // &H8100 is ERR (&H8000) with CMPL (&H100). The log must end at the failed write, so a read
    // logged after it would fail this check.
    EXPECT_TRUE(press(QStringLiteral("Command4(3)"))
                    .endsWith(kInputQuery + QStringLiteral("STA:&H8100< ERR CMPL > "
                                                           "err:ENOL<No Listener>・・失敗\r\n")));
    present->click();
    EXPECT_EQ(lastChange(), QStringLiteral("present 2: ok"));
    EXPECT_EQ(press(QStringLiteral("Command4(3)")),
              openedLog(kXdp, 2) + kInputQuery + kWriteOk + kReadOk +
                  QStringLiteral("受信データ「IN0\r\n」\r\n") + kClosedLog);
}

TEST_F(Steered, TheNextCallOfTheKindChosenFails) {
    part<QComboBox>(QStringLiteral("faultCall"))->setCurrentText(QStringLiteral("ibrd"));
    part<QComboBox>(QStringLiteral("faultCode"))->setCurrentText(QStringLiteral("EABO"));
    part<QPushButton>(QStringLiteral("failNext"))->click();
    EXPECT_EQ(lastChange(), QStringLiteral("fault next ibrd=EABO: ok"));
    // &HC100 is ERR (&H8000), TIMO (&H4000) and CMPL (&H100). The fault names ibrd, so the press
    // fails at its read.
    EXPECT_TRUE(press(QStringLiteral("Command4(3)"))
                    .endsWith(QStringLiteral("応答を受信する・・・STA:&HC100< ERR TIMO CMPL > "
                                             "err:EABO<Op. aborted>・・失敗\r\n")));
    EXPECT_EQ(press(QStringLiteral("Command4(3)")), xdpInputRead(QStringLiteral("IN0")))
        << "only the next call failed";
}

}  // namespace
