#include <QComboBox>
#include <QLineEdit>
#include <QSlider>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "tests/window/panel_rig.h"

// Every driver call of every kind of press, made to fail in each way the bench can: the press must
// end where the step it struck tests the failure, go on where it does not, and leave the next
// presses working.

namespace {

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
    std::string name;  // ibdev, ibeos, ...
    int nth;           // which call of that name since the bench started
    Step step;
    bool lastOfInit;  // the last call of GpInit, whose word DevOpen tests for ERR and TIMO
};

// One trace line taken apart: the call's name, its first argument, its quoted bytes and its status.
struct TraceLine {
    std::string name;
    std::string firstArgument;
    std::string quoted;
    int ibsta;
    int iberr;
};

TraceLine parse(const std::string& line) {
    const auto open = line.find('(');
    const auto argumentEnd = line.find_first_of(",)", open);
    const auto quoteOpen = line.find('"');
    const auto quoteClose = line.rfind("\", ");
    const auto ibsta = line.find("ibsta=0x");
    const auto iberr = line.find("iberr=");
    return {line.substr(0, open), line.substr(open + 1, argumentEnd - open - 1),
            quoteOpen == std::string::npos ? std::string()
                                           : line.substr(quoteOpen + 1, quoteClose - quoteOpen - 1),
            int(std::strtol(line.c_str() + ibsta + 8, nullptr, 16)),
            int(std::strtol(line.c_str() + iberr + 6, nullptr, 10))};
}

// The cycle of a clean first press from its trace: GpInit opens the board entry (ibdev, ibeos),
// configures board 0 (ibconfig on 0), opens the device and configures it for re-addressing
// (ibconfig on its descriptor); then ibtmo, ibsic, the transfers, and DevClose's ibonl calls.
std::vector<Call> cycleOf(const std::vector<std::string>& trace) {
    std::vector<Call> cycle;
    std::map<std::string, int> counts;
    bool deviceOpening = false;
    for (const std::string& line : trace) {
        const TraceLine call = parse(line);
        Step step = Step::Close;
        if (call.name == "ibdev" || call.name == "ibeos") {
            deviceOpening = deviceOpening || (call.name == "ibdev" && counts["ibdev"] > 0);
            step = deviceOpening ? Step::DeviceOpen : Step::BoardOpen;
        } else if (call.name == "ibconfig") {
            step = call.firstArgument == "0" ? Step::BoardConfig : Step::DeviceConfig;
        } else if (call.name == "ibtmo") {
            step = Step::Timeout;
        } else if (call.name == "ibsic") {
            step = Step::Clear;
        } else if (call.name == "ibwrt") {
            step = Step::Write;
        } else if (call.name == "ibrd") {
            step = Step::Read;
        }
        cycle.push_back({call.name, ++counts[call.name], step, false});
    }
    for (std::size_t i = 1; i < cycle.size(); ++i)
        if (cycle[i].step == Step::Timeout) cycle[i - 1].lastOfInit = true;
    return cycle;
}

// The ways a call is made to fail: ERR with an error code (EABO also sets TIMO), or TIMO alone.
struct Failure {
    const char* word;
    bool err;
};
constexpr Failure kFailures[] = {{"EDVR", true}, {"ENOL", true}, {"EABO", true},
                                 {"ENEB", true}, {"EARG", true}, {"TIMO", false}};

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
                           (call.step == Step::DeviceOpen && call.name == "ibdev"));
}

// A failed close leaves online what it did not take offline: the struck call's own descriptor
// unless TIMO let it take effect, and those of the closes after it.
bool leavesOnlineForGood(const Call& call, const Failure& failure, const std::vector<Call>& cycle) {
    return call.step == Step::Close && (failure.err || &call != &cycle.back());
}

// The status text of a driver status, as the log writes it.
QString statusText(int ibsta, int iberr) {
    constexpr std::array<std::pair<int, const char*>, 4> kBits = {
        {{0x8000, " ERR"}, {0x4000, " TIMO"}, {0x2000, " END"}, {0x0100, " CMPL"}}};
    const std::map<int, const char*> kErrors = {{0, " err:EDVR<DOS Error>"},
                                                {2, " err:ENOL<No Listener>"},
                                                {4, " err:EARG<Invalid argument>"},
                                                {6, " err:EABO<Op. aborted>"},
                                                {7, " err:ENEB<No GPIB board>"}};
    QString text = QStringLiteral("STA:&H") + QString::number(ibsta, 16).toUpper() + "<";
    int named = 0;
    for (const auto& [bit, name] : kBits) {
        if ((ibsta & bit) == 0) continue;
        text += QLatin1String(name);
        named |= bit;
    }
    EXPECT_EQ(named, ibsta) << "a status bit this sweep does not expect";
    text += " >";
    if ((ibsta & 0x8000) != 0)
        text += QLatin1String(kErrors.at(iberr));
    else
        text += QStringLiteral(" err:&H") + QString::number(iberr, 16).toUpper();
    return text;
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

// The line a tested failure ends the log with; `struck` is the failed call's trace line.
QString failureLine(const PressKind& kind, const Call& call, const TraceLine& struck) {
    // The timeout and interface-clear steps log their outcome word alone.
    switch (call.step) {
        case Step::Timeout:
            return QStringLiteral("タイムアウト設定・・・・・失敗\r\n");
        case Step::Clear:
            return QStringLiteral("インターフェースクリアを発行・・・・・失敗\r\n");
        default:
            break;
    }
    const QString status = statusText(struck.ibsta, struck.iberr);
    if (call.step == Step::Write)
        return QStringLiteral("「") + QString::fromStdString(struck.quoted) + kind.afterCommand +
               status + kind.failedWord + "\r\n";
    if (call.step == Step::Read)
        return QStringLiteral("応答を受信する・・・") + status + kFailed + "\r\n";
    return QStringLiteral("初期設定開始・・・") + status + kFailed + "\r\n";
}

// What a press whose failure is not tested logs: the clean press's log, with the close's status
// text showing a failed close.
QString untestedLog(const QString& cleanLog, const Call& call, const TraceLine& struck) {
    if (call.step != Step::Close) return cleanLog;
    const QString closeStart = QStringLiteral("終了処理開始・・・");
    return cleanLog.left(cleanLog.lastIndexOf(closeStart)) + closeStart +
           statusText(struck.ibsta, struck.iberr) + "\r\n";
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
    const std::vector<std::string> cleanTrace = clean.calls;
    const auto cleanLamps = lamps(clean);
    const std::vector<Call> cycle = cycleOf(cleanTrace);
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
            const std::string fault =
                call.name + "#" + std::to_string(call.nth) + "=" + failure.word;
            SCOPED_TRACE(fault);
            std::vector<std::string> words = kind.benchWords;
            words.insert(words.end(), {"--fault", fault});
            Panel panel(words);
            kind.setUp(panel);
            const auto lampsBefore = lamps(panel);

            const QString log = panel.press(button);
            ASSERT_GT(panel.calls.size(), k);
            const TraceLine struck = parse(panel.calls[k]);
            ASSERT_EQ(struck.name, call.name);
            ASSERT_NE(struck.ibsta & (failure.err ? 0x8000 : 0x4000), 0)
                << "the fault did not strike";

            // The press makes the clean cycle's calls up to the struck one; past it only when
            // nothing stops there (GpCloseAll itself stops at a failed close).
            const bool tested = testedBy(call, failure);
            const bool stops = tested || call.step == Step::Close;
            EXPECT_EQ(panel.calls.size(), stops ? k + 1 : cleanTrace.size());
            for (std::size_t i = 0; i < std::min(panel.calls.size(), cleanTrace.size()); ++i)
                EXPECT_EQ(parse(panel.calls[i]).name, parse(cleanTrace[i]).name) << "call " << i;
            if (tested) {
                EXPECT_TRUE(log.endsWith(failureLine(kind, call, struck))) << log.toStdString();
                EXPECT_EQ(lamps(panel), lampsBefore);
            } else {
                EXPECT_EQ(log, untestedLog(cleanLog, call, struck));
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
