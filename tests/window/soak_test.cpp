#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSlider>

#include <gtest/gtest.h>

#include "tests/window/pane_rules.h"
#include "tests/window/panel_rig.h"
#include "window/log.h"

namespace {

// One press of the mix: the button, the address chosen for its instrument, and how the press ends:
// with DevClose, or on a failure, and the last text it appends.
struct MixedPress {
    const char* button;
    const char* addressList;
    int address;
    bool endsNormally;
    QString lastAppend;
};

const QString kClosed = QStringLiteral("STA:&H100< CMPL > err:&H0\r\n");
const QString kFailed = QStringLiteral("・・失敗\r\n");
const QString kNotNumber = QStringLiteral("受信データを数値に変換できません・・失敗\r\n");

// Address 3 holds a bare device whose reply has no number; nothing listens at address 4.
const MixedPress kMix[] = {
    {"Command1", "Combo3", 1, true, kClosed},     {"Command3(0)", "Combo3", 1, true, kClosed},
    {"Command4(3)", "Combo4", 2, true, kClosed},  {"Command5(0)", "Combo4", 2, true, kClosed},
    {"Command3(0)", "Combo3", 4, false, kFailed}, {"Command2", "Combo3", 1, true, kClosed},
    {"Command3(1)", "Combo3", 1, true, kClosed},  {"Command4(2)", "Combo4", 2, true, kClosed},
    {"Command5(1)", "Combo4", 2, true, kClosed},  {"Command4(3)", "Combo4", 3, false, kNotNumber},
};

// Varies what the presses send, so that their log lines vary in length.
void vary(Panel& panel, int n) {
    panel.control<QComboBox>("Combo1")->setCurrentIndex(n % 6);
    panel.control<QSlider>("Slider1")->setValue(n * 37 % 4096);
    panel.control<QSlider>("Slider2")->setValue(n * 101 % 4096);
    panel.control<QLineEdit>("Text4")->setText(QString::number(n % 256));
    panel.control<QComboBox>("Combo6")->setCurrentIndex(n % 8);
    panel.control<QComboBox>("Combo5")->setCurrentIndex(n % 2);
}

// 10,000 presses of a mix that also fails: after each, the log holds at most 9000 characters plus
// the press's last append, the pane shows exactly the log in its pane form, and a press that ended
// normally left nothing online.
TEST(Soak, TenThousandMixedPressesKeepTheLogTrimmedAndTheBusClosed) {
    Panel panel({"--reply", "3=IN\\r\\n"});
    bool trimmed = false;
    for (int n = 0; n < 10000; ++n) {
        const MixedPress& press = kMix[std::size_t(n) % std::size(kMix)];
        SCOPED_TRACE(testing::Message() << "press " << n + 1 << ", " << press.button);
        vary(panel, n);
        panel.control<QComboBox>(press.addressList)->setCurrentIndex(press.address);
        panel.calls.clear();
        panel.control<QAbstractButton>(press.button)->click();

        const QString log = panel.window.logText();
        ASSERT_TRUE(log.endsWith(press.lastAppend)) << log.right(200).toStdString();
        ASSERT_LE(log.size(), kLogLimit + press.lastAppend.size());
        ASSERT_EQ(paneText(*panel.window.logPane()), paneShowing(log));
        if (press.endsNormally) {
            ASSERT_FALSE(panel.busOnline());
        }
        trimmed = trimmed || log.size() > kLogLimit - kLogCut;
    }
    EXPECT_TRUE(trimmed) << "the log never grew to where it is cut";
}

}  // namespace
