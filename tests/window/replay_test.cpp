// A session recorded on the bench with a trace, replayed: the panel logs the same, press for
// press; a press that departs from the recording logs a failure and the replay names the line.
#include <QAbstractButton>
#include <QComboBox>

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "bus/mgpni.h"
#include "gpib/trace_writer.h"
#include "sim/replay.h"
#include "tests/support/trace_file.h"
#include "tests/window/panel_rig.h"
#include "window/zaq415xdp926.h"

namespace {

// The window on a recorded trace, with the replay's reports of departures.
class ReplayedPanel {
public:
    explicit ReplayedPanel(const std::string& trace)
        : replay(recorded(trace), false,
                 [this](const std::string& line) { departures.push_back(line); }),
          gp(replay),
          panel(gp) {}

    std::vector<std::string> departures;
    sim::Replay replay;
    bus::MGPNI gp;
    test_support::PanelRig panel;
    ZAQ415XDP926& window = panel.window;

    void press(const QString& button) { panel.control<QAbstractButton>(button)->click(); }

private:
    static sim::RecordedCalls recorded(const std::string& trace) {
        std::istringstream in(trace);
        sim::Recording recording = sim::readRecording(in);
        EXPECT_EQ(recording.error, "");
        return std::move(recording.calls);
    }
};

// A session on the bench, traced.
struct RecordedSession {
    std::string trace;
    QString log;
};

RecordedSession record(const std::vector<std::string>& benchWords,
                       const std::vector<QString>& buttons) {
    Panel panel(benchWords);
    const test_support::TraceFile trace("replay_test", "zaq415xdp926-sim 0",
                                        [] { return std::string("bench"); });
    gpib::TraceWriter& writer = *trace.writer;
    panel.onCall = [&writer](const gpib::CallRecord& call) {
        const auto now = gpib::TraceWriter::Clock::now();
        writer.write(call, now, now);
    };
    for (const QString& button : buttons) panel.press(button);
    panel.onCall = nullptr;
    return {trace.text(), panel.window.logText()};
}

struct PressKind {
    QString button;
    std::vector<std::string> benchWords;
};

TEST(Replay, EachKindOfPressReplaysToTheSameLog) {
    const PressKind kinds[] = {
        {"Command1", {}},
        {"Command2", {}},
        {"Command3(0)", {"--reply", "1=165\\r\\n"}},
        {"Command3(1)", {"--reply", "1=IN165\\r\\n"}},
        {"Command4(2)", {"--reply", "2=90\\r\\n"}},
        {"Command4(3)", {"--reply", "2=IN90\\r\\n"}},
        {"Command5(0)", {}},
        {"Command5(1)", {}},
        {"Command4(3)", {"--xdp", "none"}},         // a press that fails on the bench
        {"Command3(0)", {"--fault", "ibrd=EABO"}},  // and one that times out
    };
    for (const PressKind& kind : kinds) {
        SCOPED_TRACE(kind.button.toStdString() +
                     (kind.benchWords.empty() ? "" : " " + kind.benchWords[0]));
        // Twice, so that the second press starts from what the first left.
        const RecordedSession session = record(kind.benchWords, {kind.button, kind.button});
        ReplayedPanel replayed(session.trace);
        replayed.press(kind.button);
        replayed.press(kind.button);
        EXPECT_EQ(replayed.window.logText(), session.log);
        EXPECT_EQ(replayed.departures, std::vector<std::string>{});
    }
}

TEST(Replay, APressThatDepartsLogsAFailureAndTheLineIsNamed) {
    const RecordedSession session = record({}, {"Command4(3)"});
    ReplayedPanel replayed(session.trace);
    // The recording opened the XDP-926 at address 2; this press asks for address 3.
    findControl<QComboBox>(replayed.window, "Combo4")->setCurrentIndex(3);
    replayed.press("Command4(3)");
    EXPECT_TRUE(replayed.window.logText().contains(
        QStringLiteral("初期設定開始・・・STA:&H8000< ERR > err:EDVR<DOS Error>・・失敗")))
        << replayed.window.logText().toStdString();
    ASSERT_FALSE(replayed.departures.empty());
    // Line 1 is the trace's first line; the board's open and its three settings are lines 2 to 6,
    // the device's open line 7.
    EXPECT_EQ(replayed.departures.front(),
              "replay departs at line 7: recorded ibdev(0, 2, 0, 11, 1, 2061); came "
              "ibdev(0, 3, 0, 11, 1, 2061)");
}

}  // namespace
