#include <QComboBox>
#include <QLineEdit>
#include <QSlider>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "gpib/trace_line.h"
#include "tests/window/panel_rig.h"

// Every driver call of every kind of press, made to fail in each way the bench can: the press must
// end where the step it struck tests the failure, go on where it does not, and leave the next
// presses working.

namespace {

using gpib::CallRecord;

// The steps of a press's connection cycle, as its driver calls show them.
enum class Step {
    BoardOpen,
    BoardConfig,
    DeviceOpen,
    DeviceConfig,
    Timeout,
    Clear,
    Write,
    Read,
    Close
};

struct Call {
    gpib::Call call;
    int nth;  // which call of that name since the bench started
    Step step;
    bool lastOfInit;  // the last call of GpInit, whose word DevOpen tests for ERR and TIMO
};

// The cycle of a clean first press from its records: GpInit opens the board entry (ibdev, ibeos),
// configures board 0 (ibconfig on 0), opens the device and configures it for re-addressing
// (ibconfig on its descriptor); then ibtmo, ibsic, the transfers, and DevClose's ibonl calls.
std::vector<Call> cycleOf(const std::vector<CallRecord>& records) {
    std::vector<Call> cycle;
    std::map<gpib::Call, int> counts;
    bool deviceOpening = false;
    for (const CallRecord& record : records) {
        Step step = Step::Close;
        switch (record.call) {
            case gpib::Call::ibdev:
            case gpib::Call::ibeos:
                deviceOpening = deviceOpening ||
                                (record.call == gpib::Call::ibdev && counts[gpib::Call::ibdev] > 0);
                step = deviceOpening ? Step::DeviceOpen : Step::BoardOpen;
                break;
            case gpib::Call::ibconfig:
                step = record.arguments.at(0) == 0 ? Step::BoardConfig : Step::DeviceConfig;
                break;
            case gpib::Call::ibtmo:
                step = Step::Timeout;
                break;
            case gpib::Call::ibsic:
                step = Step::Clear;
                break;
            case gpib::Call::ibwrt:
                step = Step::Write;
                break;
            case gpib::Call::ibrd:
                step = Step::Read;
                break;
            case gpib::Call::ibonl:
            case gpib::Call::ibln:  // no press makes it
                break;
        }
        cycle.push_back({record.call, ++counts[record.call], step, false});
    }
    for (std::size_t i = 1; i < cycle.size(); ++i)
        if (cycle[i].step == Step::Timeout) cycle[i - 1].lastOfInit = true;
    return cycle;
}

// The ways a call is made to fail: ERR with an error code, which replaces the call's status (EABO
// also sets TIMO), or TIMO alone, which is added to the status the call has in a clean press.
struct Failure {
    const char* word;
    bool err;
    gpib::CallStatus status;  // for ERR, what the struck call leaves
    const char* statusText;   // for ERR, how the log reports that status
};
const Failure kFailures[] = {
    {"EDVR", true, {0x8100, 0, 0}, "STA:&H8100< ERR CMPL > err:EDVR<DOS Error>"},
    {"ENOL", true, {0x8100, 2, 0}, "STA:&H8100< ERR CMPL > err:ENOL<No Listener>"},
    {"EABO", true, {0xC100, 6, 0}, "STA:&HC100< ERR TIMO CMPL > err:EABO<Op. aborted>"},
    {"ENEB", true, {0x8100, 7, 0}, "STA:&H8100< ERR CMPL > err:ENEB<No GPIB board>"},
    {"EARG", true, {0x8100, 4, 0}, "STA:&H8100< ERR CMPL > err:EARG<Invalid argument>"},
    {"TIMO", false, {}, nullptr},
};

// The statuses of a clean press's calls (done; the board's once it is controller-in-charge; a
// read ended by END), and how the log reports each with TIMO added.
const std::map<int, QString> kWithTimoTexts = {
    {0x0100, QStringLiteral("STA:&H4100< TIMO CMPL > err:&H0")},
    {0x0130, QStringLiteral("STA:&H4130< TIMO CMPL CIC ATN > err:&H0")},
    {0x2100, QStringLiteral("STA:&H6100< TIMO END CMPL > err:&H0")},
};

// What the struck call leaves, from the failure and the call's record in the clean press.
gpib::CallStatus struckStatus(const Failure& failure, const CallRecord& clean) {
    if (failure.err) return failure.status;
    return {clean.status.ibsta | gpib::sta::TIMO, clean.status.iberr, clean.status.ibcntl};
}

// How the log reports the struck call's status.
QString struckStatusText(const Failure& failure, const CallRecord& clean) {
    if (failure.err) return QString::fromLatin1(failure.statusText);
    const auto text = kWithTimoTexts.find(clean.status.ibsta);
    if (text != kWithTimoTexts.end()) return text->second;
    ADD_FAILURE() << "no status text for a clean call that leaves " << clean;
    return {};
}

// Whether the press tests a failure of that step, and so ends there. The open steps of GpInit test
// ERR alone, but DevOpen tests the word of GpInit's last call for ERR and TIMO; the board's
// configuration and everything inside DevClose are not tested; the timeout, interface clear and the
// transfers test both.
bool testedBy(const Call& call, const Failure& failure) {
    switch (call.step) {
        case Step::BoardOpen:
        case Step::DeviceOpen:
        case Step::DeviceConfig:
            return failure.err || call.lastOfInit;
        case Step::BoardConfig:
        case Step::Close:
            return false;
        default:
            return true;
    }
}

// A failed ibdev leaves the descriptor -1 in its entry, and a failed board open leaves the device's
// entry listed but never opened: the next press's GpInit first closes them, the driver refuses, and
// that press fails at its initialisation too.
bool nextPressFails(const Call& call, const Failure& failure) {
    return failure.err && (call.step == Step::BoardOpen ||
                           (call.step == Step::DeviceOpen && call.call == gpib::Call::ibdev));
}

// A failed close leaves online what it did not take offline: the struck call's own descriptor
// unless TIMO let it take effect, and those of the closes after it.
bool leavesOnlineForGood(const Call& call, const Failure& failure, const std::vector<Call>& cycle) {
    return call.step == Step::Close && (failure.err || &call != &cycle.back());
}

// One of the eight kinds of press: its button, the bench it runs on, how it is set up beforehand,
// and how its failed write reads in the log after the command's announcement.
struct PressKind {
    const char* button;
    std::vector<std::string> benchWords;
    void (*setUp)(Panel&);
    QString afterCommand;  // between the written command and the status text
    QString failedWord;
};

void PrintTo(const PressKind& kind, std::ostream* out) {
    *out << kind.button;
}

void leaveAsStarted(Panel&) {}

void moveSliders(Panel& panel) {
    panel.control<QComboBox>("Combo1")->setCurrentIndex(2);
    panel.control<QSlider>("Slider1")->setValue(3000);
    panel.control<QSlider>("Slider2")->setValue(100);
}

void enterByte(Panel& panel) {
    panel.control<QLineEdit>("Text4")->setText("201");
}

void chooseLine(Panel& panel) {
    panel.control<QComboBox>("Combo6")->setCurrentIndex(2);
    panel.control<QComboBox>("Combo5")->setCurrentIndex(1);
}

const QString kAnalogWrite = QStringLiteral("」\r\n");
const QString kQuerySent = QStringLiteral("」を送信・・・\r\n");
const QString kOutputSent = QStringLiteral("」を送信・・・\r\n出力結果・・・");
const QString kFailed = QStringLiteral("・・失敗");

const PressKind kKinds[] = {
    {"Command1", {}, moveSliders, kAnalogWrite, kFailed},
    {"Command2", {}, moveSliders, kAnalogWrite, kFailed},
    {"Command3(0)", {"--reply", "1=165\\r\\n"}, leaveAsStarted, kQuerySent, kFailed},
    {"Command3(1)", {"--reply", "1=IN165\\r\\n"}, leaveAsStarted, kQuerySent, kFailed},
    {"Command4(2)", {"--reply", "2=90\\r\\n"}, leaveAsStarted, kQuerySent, kFailed},
    {"Command4(3)", {"--reply", "2=IN90\\r\\n"}, leaveAsStarted, kQuerySent, kFailed},
    {"Command5(0)", {}, enterByte, kOutputSent, kFailed},
    {"Command5(1)", {}, chooseLine, kOutputSent, QStringLiteral("・・・失敗")},
};

// The line a tested failure ends the log with; `struck` is the failed call's record, `status` the
// log's report of its status.
QString failureLine(const PressKind& kind, const Call& call, const CallRecord& struck,
                    const QString& status) {
    // The timeout and interface-clear steps log their outcome word alone.
    switch (call.step) {
        case Step::Timeout:
            return QStringLiteral("タイムアウト設定・・・・・失敗\r\n");
        case Step::Clear:
            return QStringLiteral("インターフェースクリアを発行・・・・・失敗\r\n");
        default:
            break;
    }
    if (call.step == Step::Write)
        return QStringLiteral("「") + QString::fromLatin1(struck.bytes) + kind.afterCommand +
               status + kind.failedWord + "\r\n";
    if (call.step == Step::Read)
        return QStringLiteral("応答を受信する・・・") + status + kFailed + "\r\n";
    return QStringLiteral("初期設定開始・・・") + status + kFailed + "\r\n";
}

// What a press whose failure is not tested logs: the clean press's log, with the close's status
// text showing a failed close.
QString untestedLog(const QString& cleanLog, const Call& call, const QString& status) {
    if (call.step != Step::Close) return cleanLog;
    const QString closeStart = QStringLiteral("終了処理開始・・・");
    return cleanLog.left(cleanLog.lastIndexOf(closeStart)) + closeStart + status + "\r\n";
}

std::array<QColor, ZAQ415XDP926::kLampCount> lamps(const Panel& panel) {
    std::array<QColor, ZAQ415XDP926::kLampCount> colours;
    for (int i = 0; i < ZAQ415XDP926::kLampCount; ++i)
        colours[std::size_t(i)] = panel.window.lampColor(i);
    return colours;
}

// The analog controls after Command2: sliders at the zero position of their range, displays "0.0".
void expectAnalogReset(const Panel& panel) {
    EXPECT_EQ(panel.control<QSlider>("Slider1")->value(), 2048);
    EXPECT_EQ(panel.control<QSlider>("Slider2")->value(), 0);
    EXPECT_EQ(panel.control<QLineEdit>("Text1")->text(), "0.0");
    EXPECT_EQ(panel.control<QLineEdit>("Text2")->text(), "0.0");
}

class FaultSweep : public testing::TestWithParam<PressKind> {};

TEST_P(FaultSweep, EachCallOfThePressFailingInEachWay) {
    const PressKind& kind = GetParam();
    const QString button = QString::fromLatin1(kind.button);
    const bool resetsAnalog = button == "Command2";

    Panel clean(kind.benchWords);
    kind.setUp(clean);
    const QString cleanLog = clean.press(button);
    const std::vector<CallRecord> cleanCalls = clean.calls;
    const auto cleanLamps = lamps(clean);
    const std::vector<Call> cycle = cycleOf(cleanCalls);
    ASSERT_TRUE(cleanLog.endsWith(kClosedLog)) << cleanLog.toStdString();
    for (Step step : {Step::BoardOpen, Step::BoardConfig, Step::DeviceOpen, Step::DeviceConfig,
                      Step::Timeout, Step::Clear, Step::Write, Step::Close})
        ASSERT_TRUE(std::any_of(cycle.begin(), cycle.end(),
                                [step](const Call& c) { return c.step == step; }));
    // The address lines, which every press logs before it touches the bus.
    const QString addressLines = cleanLog.left(cleanLog.indexOf(QStringLiteral("初期設定開始")));

    for (std::size_t k = 0; k < cycle.size(); ++k) {
        const Call& call = cycle[k];
        for (const Failure& failure : kFailures) {
            const std::string fault = std::string(gpib::callName(call.call)) + "#" +
                                      std::to_string(call.nth) + "=" + failure.word;
            SCOPED_TRACE(fault);
            std::vector<std::string> words = kind.benchWords;
            words.insert(words.end(), {"--fault", fault});
            Panel panel(words);
            kind.setUp(panel);
            const auto lampsBefore = lamps(panel);

            const QString log = panel.press(button);
            ASSERT_GT(panel.calls.size(), k);
            const CallRecord& struck = panel.calls[k];
            ASSERT_EQ(struck.call, call.call);
            ASSERT_EQ(struck.status, struckStatus(failure, cleanCalls[k]))
                << "the fault did not strike as planned: " << struck;
            const QString status = struckStatusText(failure, cleanCalls[k]);

            // The press makes the clean cycle's calls up to the struck one; past it only when
            // nothing stops there (GpCloseAll itself stops at a failed close).
            const bool tested = testedBy(call, failure);
            const bool stops = tested || call.step == Step::Close;
            EXPECT_EQ(panel.calls.size(), stops ? k + 1 : cleanCalls.size());
            for (std::size_t i = 0; i < std::min(panel.calls.size(), cleanCalls.size()); ++i)
                EXPECT_EQ(panel.calls[i].call, cleanCalls[i].call) << "call " << i;
            if (tested) {
                EXPECT_TRUE(log.endsWith(failureLine(kind, call, struck, status)))
                    << log.toStdString();
                EXPECT_EQ(lamps(panel), lampsBefore);
            } else {
                EXPECT_EQ(log, untestedLog(cleanLog, call, status));
                EXPECT_EQ(lamps(panel), cleanLamps);
            }
            if (resetsAnalog) expectAnalogReset(panel);

            if (nextPressFails(call, failure)) {
                const QString next = panel.press(button);
                EXPECT_TRUE(
                    next.startsWith(addressLines + QStringLiteral("初期設定開始・・・STA:&H")))
                    << next.toStdString();
                EXPECT_TRUE(next.endsWith(kFailed + "\r\n")) << next.toStdString();
                EXPECT_EQ(next.count(QStringLiteral("\r\n")),
                          addressLines.count(QStringLiteral("\r\n")) + 1);
            }
            for (int later = 0; later < 2; ++later) {
                EXPECT_EQ(panel.press(button), cleanLog)
                    << "press " << later + 1 << " after the failure";
                EXPECT_EQ(lamps(panel), cleanLamps);
            }
            EXPECT_EQ(panel.busOnline(), leavesOnlineForGood(call, failure, cycle));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryKindOfPress, FaultSweep, testing::ValuesIn(kKinds),
                         [](const testing::TestParamInfo<PressKind>& kind) {
                             std::string name = kind.param.button;
                             for (char& c : name)
                                 if (c == '(' || c == ')') c = '_';
                             return name;
                         });

}  // namespace
