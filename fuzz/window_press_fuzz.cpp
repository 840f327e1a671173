// One press of one of the window's eight buttons, offscreen, against a driver whose every answer
// comes from the input (status words, error codes, counts, descriptors, reply bytes), with the
// addresses, ranges, sliders and entries set from the input first. Checks that every status text
// in the log is followed by the result word its status calls for, that a failure ends the log,
// that a reply shows at most the 100 characters its buffer holds, and that no read is handed more
// room than that buffer has.

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QSlider>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <string>

#include "bus/mgpni.h"
#include "fuzz/check.h"
#include "fuzz/input_driver.h"
#include "fuzz/reported_status.h"
#include "tests/support/panel_rig.h"

namespace {

constexpr long kReplyRoom = 100;  // the buffer every read of the window is given

const char* const kButtons[] = {"Command1",    "Command2",    "Command3(0)", "Command3(1)",
                                "Command4(2)", "Command4(3)", "Command5(0)", "Command5(1)"};

// The log's texts that the checks look for, written out.
const QString kCrLf = QStringLiteral("\r\n");
const QString kReadStart = QStringLiteral("応答を受信する・・・");
const QString kCloseStart = QStringLiteral("終了処理開始・・・");
const QString kFailedEnding = QStringLiteral("・・失敗");  // also ends "・・・失敗"
const QString kDoneEndings[] = {QStringLiteral("・・完了"), QStringLiteral("・・成功")};
const QString kReplyStarts[] = {QStringLiteral("受信データ「"), QStringLiteral("受信ステータス「")};
const QString kReplyEnd = QStringLiteral("」\r\n");
const QString kNotNumber = QStringLiteral("受信データを数値に変換できません・・失敗\r\n");

// The lines up to the reply (which holds whatever the driver delivered): each status text ends
// its line with a result word that fails exactly when the status shows ERR or TIMO, or, on the
// close line only, with nothing; a failure or the close ends the log.
void checkSteps(const QStringList& lines, bool logEndsHere) {
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        const bool last = logEndsHere && i == lines.size() - 1;
        const bool failed = line.endsWith(kFailedEnding);
        check(!failed || last, "a failure ends the press");
        const qsizetype at = line.indexOf(QStringLiteral("STA:&H"));
        if (at < 0) continue;
        const std::optional<unsigned> status = reportedStatus(line.mid(at));
        check(status.has_value(), "a status text begins with the status in hexadecimal");
        if (line.startsWith(kCloseStart)) {
            check(last, "the close ends the press");
            continue;
        }
        const bool done = line.endsWith(kDoneEndings[0]) || line.endsWith(kDoneEndings[1]);
        check(failed || done, "a status text is followed by a result word");
        check(failed == ((*status & bus::kFailMask) != 0),
              "the result word fails exactly when the status shows ERR or TIMO");
    }
}

void checkPressLog(const QString& log) {
    check(log.isEmpty() || log.endsWith(kCrLf), "a press ends its last line");
    const qsizetype read = log.indexOf(kReadStart);
    const qsizetype afterRead = read < 0 ? log.size() : log.indexOf(kCrLf, read) + kCrLf.size();
    QStringList lines = log.left(afterRead).split(kCrLf);
    lines.removeLast();
    const QString rest = log.mid(afterRead);
    checkSteps(lines, rest.isEmpty());
    if (rest.isEmpty()) return;

    // The reply's line, then either the reply is no number or the close's line ends the log.
    const QString* start = nullptr;
    for (const QString& replyStart : kReplyStarts)
        if (rest.startsWith(replyStart)) start = &replyStart;
    check(start != nullptr, "a successful read is followed by its reply");
    qsizetype replyEnd = -1;
    if (rest.endsWith(kReplyEnd + kNotNumber)) {
        replyEnd = rest.size() - kNotNumber.size() - kReplyEnd.size();
    } else {
        const qsizetype close = rest.lastIndexOf(kReplyEnd + kCloseStart);
        check(close >= 0, "after the reply, the press reports no number or closes");
        replyEnd = close;
        QStringList closeLine = rest.mid(close + kReplyEnd.size()).split(kCrLf);
        check(closeLine.size() == 2 && closeLine.back().isEmpty(),
              "the close logs one line, the last");
        closeLine.removeLast();
        checkSteps(closeLine, true);
    }
    check(replyEnd - start->size() <= kReplyRoom,
          "a reply shows at most the characters its buffer holds");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "window_press_fuzz";
    static char* argv[] = {name, nullptr};
    static QApplication application(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    InputBytes input(data, size);
    InputDriver driver(input);
    driver.readRoom = kReplyRoom;
    bus::MGPNI gp(driver);
    const test_support::PanelRig panel(gp);

    const char* button = kButtons[input.byte() % std::size(kButtons)];
    panel.control<QComboBox>("Combo1")->setCurrentIndex(input.byte() % 6);
    panel.control<QComboBox>("Combo2")->setCurrentIndex(input.byte() % 6);
    panel.control<QComboBox>("Combo3")->setCurrentIndex(input.byte() % 31);
    panel.control<QComboBox>("Combo4")->setCurrentIndex(input.byte() % 31);
    panel.control<QComboBox>("Combo5")->setCurrentIndex(input.byte() % 2);
    panel.control<QComboBox>("Combo6")->setCurrentIndex(input.byte() % 8);
    panel.control<QSlider>("Slider1")->setValue(static_cast<uint16_t>(input.word()) % 4096);
    panel.control<QSlider>("Slider2")->setValue(static_cast<uint16_t>(input.word()) % 4096);
    panel.control<QLineEdit>("Text4")->setText(QString::number(input.byte()));

    panel.control<QAbstractButton>(button)->click();
    checkPressLog(panel.window.logText());
    return 0;
}
