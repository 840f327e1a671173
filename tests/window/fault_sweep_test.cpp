#include <QComboBox>
#include <QLineEdit>
#include <QSlider>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "gpib/trace_line.h"
#include "tests/window/panel_rig.h"

// Every driver call of every kind of press, made to fail in each way the bench can, against a table
// of the connection cycle's rules: for each step and kind of failure, how the log ends, whether the
// press stops at the struck call, whether the bus stays online, and that the next presses work.

namespace {

using gpib::Call;
using gpib::CallRecord;

// The steps of a press, one driver call each.
enum class Step {
    BoardOpen,      // GpInit: ibdev of the board entry
    BoardReadEnd,   // its ibeos
    BoardConfig,    // one of the three ibconfig calls on board 0
    DeviceOpen,     // ibdev of the instrument's entry
    DeviceReadEnd,  // its ibeos
    DeviceReaddr,   // ibconfig(its descriptor, 6, 1), GpInit's last call
    Timeout,        // ibtmo
    Clear,          // ibsic
    Write,          // ibwrt of one command
    Read,           // ibrd of the reply
    BoardOffline,   // DevClose: ibonl of the board entry
    DeviceOffline,  // ibonl of the instrument's entry, the press's last call
};

// ERR replaces the struck call's status and the call takes no effect; TIMO alone is added to the
// status the call has in a clean press, and the call takes effect.
enum class Kind { Err, Timo };

// How the struck press's log ends.
enum class LogEnd {
    AsClean,        // exactly as the clean press's log
    CloseStatus,    // as the clean press's log, its close line with the struck call's status text
    InitFailed,     // "初期設定開始・・・", the struck call's status text, "・・失敗"
    TimeoutFailed,  // "タイムアウト設定・・・・・失敗"
    ClearFailed,    // "インターフェースクリアを発行・・・・・失敗"
    WriteFailed,    // the command, the struck call's status text, the press's failure word
    ReadFailed,  // "応答を受信する・・・", the struck call's status text, "・・失敗"
};

// What a failure of one step does to the press and to the bus.
struct Rule {
    Step step;
    Kind failure;
    LogEnd logEnd;
    bool stops;          // the press makes no driver call after the struck one
    bool onlineAfter;    // a descriptor is online when the press ends
    bool onlineForGood;  // and stays online through the presses after it
    bool nextFails;      // the next press fails at its initialisation
};

// GpInit's open steps stop on ERR alone; DevOpen fails on ERR or TIMO of GpInit's last call, and
// never looks at the board's configuration. The timeout, interface clear and each transfer end
// the press on ERR or TIMO and leave the bus online for the next press's GpInit to take offline.
// A failed board open leaves the board's -1 for that close: the driver refuses it, and so the next
// press fails at its initialisation. A failed end-of-string setting of the board entry leaves the
// instrument's entry listed but not opened, holding 0, the board's own descriptor, which the
// driver takes offline as it takes any board; the next press then succeeds. DevClose's GpCloseAll
// stops at a failed ibonl, and what it left online stays online, since the next GpInit opens new
// descriptors without closing any.
// clang-format off
const Rule kRules[] = {
    // step               failure     the log ends           stops  online  for good  next fails
    {Step::BoardOpen,     Kind::Err,  LogEnd::InitFailed,    true,  false,  false,    true},
    {Step::BoardOpen,     Kind::Timo, LogEnd::AsClean,       false, false,  false,    false},
    {Step::BoardReadEnd,  Kind::Err,  LogEnd::InitFailed,    true,  true,   false,    false},
    {Step::BoardReadEnd,  Kind::Timo, LogEnd::AsClean,       false, false,  false,    false},
    {Step::BoardConfig,   Kind::Err,  LogEnd::AsClean,       false, false,  false,    false},
    {Step::BoardConfig,   Kind::Timo, LogEnd::AsClean,       false, false,  false,    false},
    {Step::DeviceOpen,    Kind::Err,  LogEnd::InitFailed,    true,  true,   false,    true},
    {Step::DeviceOpen,    Kind::Timo, LogEnd::AsClean,       false, false,  false,    false},
    {Step::DeviceReadEnd, Kind::Err,  LogEnd::InitFailed,    true,  true,   false,    false},
    {Step::DeviceReadEnd, Kind::Timo, LogEnd::AsClean,       false, false,  false,    false},
    {Step::DeviceReaddr,  Kind::Err,  LogEnd::InitFailed,    true,  true,   false,    false},
    {Step::DeviceReaddr,  Kind::Timo, LogEnd::InitFailed,    true,  true,   false,    false},
    {Step::Timeout,       Kind::Err,  LogEnd::TimeoutFailed, true,  true,   false,    false},
    {Step::Timeout,       Kind::Timo, LogEnd::TimeoutFailed, true,  true,   false,    false},
    {Step::Clear,         Kind::Err,  LogEnd::ClearFailed,   true,  true,   false,    false},
    {Step::Clear,         Kind::Timo, LogEnd::ClearFailed,   true,  true,   false,    false},
    {Step::Write,         Kind::Err,  LogEnd::WriteFailed,   true,  true,   false,    false},
    {Step::Write,         Kind::Timo, LogEnd::WriteFailed,   true,  true,   false,    false},
    {Step::Read,          Kind::Err,  LogEnd::ReadFailed,    true,  true,   false,    false},
    {Step::Read,          Kind::Timo, LogEnd::ReadFailed,    true,  true,   false,    false},
    {Step::BoardOffline,  Kind::Err,  LogEnd::CloseStatus,   true,  true,   true,     false},
    {Step::BoardOffline,  Kind::Timo, LogEnd::CloseStatus,   true,  true,   true,     false},
    {Step::DeviceOffline, Kind::Err,  LogEnd::CloseStatus,   true,  true,   true,     false},
    {Step::DeviceOffline, Kind::Timo, LogEnd::CloseStatus,   true,  false,  false,    false},
};
// clang-format on

const Rule& ruleFor(Step step, Kind failure) {
    for (const Rule& rule : kRules)
        if (rule.step == step && rule.failure == failure) return rule;
    throw std::logic_error("no rule for a step");
}

// The driver call each step makes.
Call callOf(Step step) {
    switch (step) {
        case Step::BoardOpen:
        case Step::DeviceOpen:
            return Call::ibdev;
        case Step::BoardReadEnd:
        case Step::DeviceReadEnd:
            return Call::ibeos;
        case Step::BoardConfig:
        case Step::DeviceReaddr:
            return Call::ibconfig;
        case Step::Timeout:
            return Call::ibtmo;
        case Step::Clear:
            return Call::ibsic;
        case Step::Write:
            return Call::ibwrt;
        case Step::Read:
            return Call::ibrd;
        case Step::BoardOffline:
        case Step::DeviceOffline:
            break;
    }
    return Call::ibonl;
}

// The steps of a press with these transfers, in call order: DevOpen's, the transfers, DevClose's.
std::vector<Step> stepsWith(const std::vector<Step>& transfers) {
    std::vector<Step> steps = {Step::BoardOpen,     Step::BoardReadEnd, Step::BoardConfig,
                               Step::BoardConfig,   Step::BoardConfig,  Step::DeviceOpen,
                               Step::DeviceReadEnd, Step::DeviceReaddr, Step::Timeout,
                               Step::Clear};
    steps.insert(steps.end(), transfers.begin(), transfers.end());
    steps.insert(steps.end(), {Step::BoardOffline, Step::DeviceOffline});
    return steps;
}

// The ways a call is made to fail: ERR with an error code, which replaces the call's status (EABO
// also sets TIMO), or TIMO alone, which is added to the status the call has in a clean press.
struct Failure {
    const char* word;
    Kind kind;
    gpib::CallStatus status;  // for ERR, what the struck call leaves
    const char* statusText;   // for ERR, how the log reports that status
};
const Failure kFailures[] = {
    {"EDVR", Kind::Err, {0x8100, 0, 0}, "STA:&H8100< ERR CMPL > err:EDVR<DOS Error>"},
    {"ENOL", Kind::Err, {0x8100, 2, 0}, "STA:&H8100< ERR CMPL > err:ENOL<No Listener>"},
    {"EABO", Kind::Err, {0xC100, 6, 0}, "STA:&HC100< ERR TIMO CMPL > err:EABO<Op. aborted>"},
    {"ENEB", Kind::Err, {0x8100, 7, 0}, "STA:&H8100< ERR CMPL > err:ENEB<No GPIB board>"},
    {"EARG", Kind::Err, {0x8100, 4, 0}, "STA:&H8100< ERR CMPL > err:EARG<Invalid argument>"},
    {"TIMO", Kind::Timo, {}, nullptr},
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
    if (failure.kind == Kind::Err) return failure.status;
    return {clean.status.ibsta | gpib::sta::TIMO, clean.status.iberr, clean.status.ibcntl};
}

// How the log reports the struck call's status.
QString struckStatusText(const Failure& failure, const CallRecord& clean) {
    if (failure.kind == Kind::Err) return QString::fromLatin1(failure.statusText);
    const auto text = kWithTimoTexts.find(clean.status.ibsta);
    if (text != kWithTimoTexts.end()) return text->second;
    ADD_FAILURE() << "no status text for a clean call that leaves " << clean;
    return {};
}

// One of the eight kinds of press: its button, the bench it runs on, how it is set up beforehand,
// its transfers, and how its failed write reads in the log after the command's announcement.
struct PressKind {
    const char* button;
    std::vector<std::string> benchWords;
    void (*setUp)(Panel&);
    std::vector<Step> transfers;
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

// The analog outputs send both ranges and both voltages; the reads a query and read its reply.
const std::vector<Step> kFourCommands = {Step::Write, Step::Write, Step::Write, Step::Write};
const std::vector<Step> kQuery = {Step::Write, Step::Read};
const std::vector<Step> kOneCommand = {Step::Write};

const PressKind kKinds[] = {
    {"Command1", {}, moveSliders, kFourCommands, kAnalogWrite, kFailed},
    {"Command2", {}, moveSliders, kFourCommands, kAnalogWrite, kFailed},
    {"Command3(0)", {"--reply", "1=165\\r\\n"}, leaveAsStarted, kQuery, kQuerySent, kFailed},
    {"Command3(1)", {"--reply", "1=IN165\\r\\n"}, leaveAsStarted, kQuery, kQuerySent, kFailed},
    {"Command4(2)", {"--reply", "2=90\\r\\n"}, leaveAsStarted, kQuery, kQuerySent, kFailed},
    {"Command4(3)", {"--reply", "2=IN90\\r\\n"}, leaveAsStarted, kQuery, kQuerySent, kFailed},
    {"Command5(0)", {}, enterByte, kOneCommand, kOutputSent, kFailed},
    {"Command5(1)", {}, chooseLine, kOneCommand, kOutputSent, QStringLiteral("・・・失敗")},
};

// The log a press struck so is expected to end with; `struck` is the failed call's record,
// `status` the log's report of its status. For a press that goes on to its close, its whole log.
QString expectedLog(const PressKind& kind, LogEnd end, const QString& cleanLog,
                    const CallRecord& struck, const QString& status) {
    const QString closeStart = QStringLiteral("終了処理開始・・・");
    switch (end) {
        case LogEnd::AsClean:
            return cleanLog;
        case LogEnd::CloseStatus:
            return cleanLog.left(cleanLog.lastIndexOf(closeStart)) + closeStart + status + "\r\n";
        case LogEnd::InitFailed:
            return QStringLiteral("初期設定開始・・・") + status + kFailed + "\r\n";
        case LogEnd::TimeoutFailed:
            return QStringLiteral("タイムアウト設定・・・・・失敗\r\n");
        case LogEnd::ClearFailed:
            return QStringLiteral("インターフェースクリアを発行・・・・・失敗\r\n");
        case LogEnd::WriteFailed:
            return QStringLiteral("「") + QString::fromLatin1(struck.bytes) + kind.afterCommand +
                   status + kind.failedWord + "\r\n";
        case LogEnd::ReadFailed:
            break;
    }
    return QStringLiteral("応答を受信する・・・") + status + kFailed + "\r\n";
}

bool goesOnToItsClose(LogEnd end) {
    return end == LogEnd::AsClean || end == LogEnd::CloseStatus;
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
    const std::vector<Step> steps = stepsWith(kind.transfers);

    Panel clean(kind.benchWords);
    kind.setUp(clean);
    const QString cleanLog = clean.press(button);
    const std::vector<CallRecord> cleanCalls = clean.calls;
    const auto cleanLamps = lamps(clean);
    ASSERT_TRUE(cleanLog.endsWith(kClosedLog)) << cleanLog.toStdString();
    ASSERT_EQ(cleanCalls.size(), steps.size());
    for (std::size_t k = 0; k < steps.size(); ++k)
        ASSERT_EQ(cleanCalls[k].call, callOf(steps[k])) << "call " << k << ": " << cleanCalls[k];
    // The address lines, which every press logs before it touches the bus.
    const QString addressLines = cleanLog.left(cleanLog.indexOf(QStringLiteral("初期設定開始")));

    std::map<Call, int> made;  // calls of each kind so far, which the fault counts too
    for (std::size_t k = 0; k < steps.size(); ++k) {
        const Call call = callOf(steps[k]);
        const int nth = ++made[call];
        for (const Failure& failure : kFailures) {
            const Rule& rule = ruleFor(steps[k], failure.kind);
            const std::string fault =
                std::string(gpib::callName(call)) + "#" + std::to_string(nth) + "=" + failure.word;
            SCOPED_TRACE(fault);
            std::vector<std::string> words = kind.benchWords;
            words.insert(words.end(), {"--fault", fault});
            Panel panel(words);
            kind.setUp(panel);
            const auto lampsBefore = lamps(panel);

            const QString log = panel.press(button);
            ASSERT_GT(panel.calls.size(), k);
            const CallRecord& struck = panel.calls[k];
            ASSERT_EQ(struck.call, call);
            ASSERT_EQ(struck.status, struckStatus(failure, cleanCalls[k]))
                << "the fault did not strike as planned: " << struck;
            const QString status = struckStatusText(failure, cleanCalls[k]);

            // The press makes the clean press's calls up to the struck one, and past it unless
            // the rule stops it there.
            EXPECT_EQ(panel.calls.size(), rule.stops ? k + 1 : cleanCalls.size());
            for (std::size_t i = 0; i < std::min(panel.calls.size(), cleanCalls.size()); ++i)
                EXPECT_EQ(panel.calls[i].call, cleanCalls[i].call) << "call " << i;
            const QString expected = expectedLog(kind, rule.logEnd, cleanLog, struck, status);
            if (goesOnToItsClose(rule.logEnd)) {
                EXPECT_EQ(log, expected);
                EXPECT_EQ(lamps(panel), cleanLamps);
            } else {
                EXPECT_TRUE(log.endsWith(expected)) << log.toStdString();
                EXPECT_EQ(lamps(panel), lampsBefore);
            }
            if (resetsAnalog) expectAnalogReset(panel);
            EXPECT_EQ(panel.busOnline(), rule.onlineAfter);

            if (rule.nextFails) {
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
            EXPECT_EQ(panel.busOnline(), rule.onlineForGood);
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
