// One status-read press through the window, counted in instructions under callgrind: the first
// press of the run, once the window is idle after its first frame; later presses with the log full
// at its 9000 characters, against the same press with an empty log, against the least a pane
// showing the same log must do, and against the press's driver calls alone, interleaved round by
// round.
#include <QApplication>
#include <QPlainTextEdit>
#include <QTextCursor>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "benchmarks/figures.h"
#include "benchmarks/instructions.h"
#include "benchmarks/status_read.h"
#include "bus/mgpni.h"
#include "sim/bench.h"
#include "tests/support/panel_rig.h"
#include "window/log.h"

namespace {

using test_support::BenchPanel;

constexpr std::size_t kRounds = 15;
// Presses that bring the log past its limit, so that it is cut from then on.
constexpr std::size_t kFillingPresses = 40;

// A bare log pane of the panel's size and font, given the press's log press after press. It cuts
// as the log does, at the log's own count: when the log is past its limit, its head's kLogCut
// characters, which the pane shows with one character for each CR LF.
class LogFloor {
public:
    LogFloor(const QPlainTextEdit& model, const QString& pressLog)
        : pressLog_(pressLog), shown_(QString(pressLog).replace("\r\n", "\n")) {
        pane_.setFont(model.font());
        pane_.resize(model.size());
        pane_.setVerticalScrollBarPolicy(model.verticalScrollBarPolicy());
        pane_.setWordWrapMode(model.wordWrapMode());
        pane_.setUndoRedoEnabled(false);
        pane_.show();
        BenchPanel::settle();
    }

    // Cuts the head when the log is past its limit, appends the press's log once, keeps the end in
    // view and paints.
    void press() {
        QTextCursor cursor(pane_.document());
        if (log_.size() > kLogLimit) {
            const QString cut = log_.left(kLogCut);
            log_.remove(0, kLogCut);
            cursor.setPosition(int(kLogCut - cut.count(u'\n')), QTextCursor::KeepAnchor);
            cursor.removeSelectedText();
        }
        log_ += pressLog_;
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(shown_);
        pane_.setTextCursor(cursor);
        pane_.ensureCursorVisible();
        BenchPanel::settle();
    }

private:
    QPlainTextEdit pane_;
    QString log_;
    const QString pressLog_;
    const QString shown_;
};

// The status read's driver calls through the bus layer on a bench of its own.
class DriverFloor {
public:
    DriverFloor() : bench_(sim::BenchOptions{}), gp_(bench_) {}

    void press() { readZaqStatus(gp_); }

private:
    sim::Bench bench_;
    bus::MGPNI gp_;
};

// The panel, shown, and its status-read button.
struct ShownPanel {
    ShownPanel() { panel.showAndPaint(); }
    void press() { BenchPanel::pressAndPaint(statusRead); }

    BenchPanel panel;
    QAbstractButton& statusRead = *panel.control<QAbstractButton>(QStringLiteral("Command3(0)"));
};

}  // namespace

int main(int argc, char** argv) {
    instructions::Counter counter(instructions::runUnderCallgrind(argc, argv));
    QApplication app(argc, argv);
    ShownPanel full;
    // What the window does once idle after its first frame, long before an operator can press.
    const double idleAfterFirstFrame = counter.count([] { BenchPanel::settleIdle(); });
    const double firstPress = counter.count([&] { full.press(); });
    const QString pressLog = full.panel.window.logText();
    for (std::size_t press = 1; press < kFillingPresses; ++press) full.press();

    ShownPanel empty;
    empty.press();
    LogFloor logFloor(*full.panel.window.logPane(), pressLog);
    for (std::size_t press = 0; press < kFillingPresses; ++press) logFloor.press();
    DriverFloor driverFloor;
    driverFloor.press();

    std::vector<double> fullPresses;
    std::vector<double> emptyPresses;
    std::vector<double> logFloors;
    std::vector<double> driverFloors;
    for (std::size_t round = 0; round < kRounds; ++round) {
        fullPresses.push_back(counter.count([&] { full.press(); }));
        empty.panel.window.logPane()->clear();
        BenchPanel::settle();
        emptyPresses.push_back(counter.count([&] { empty.press(); }));
        logFloors.push_back(counter.count([&] { logFloor.press(); }));
        driverFloors.push_back(counter.count([&] { driverFloor.press(); }));
    }
    const double press = figures::median(fullPresses);
    const double emptyPress = figures::median(emptyPresses);

    figures::printAtMost("press_vs_log_floor", press / figures::median(logFloors), 1.05);
    figures::printAtMost("flatness", press / emptyPress, 1.05);
    figures::printAtMost("first_press_vs_press", firstPress / emptyPress, 2.0);
    figures::printReported("press_vs_driver_floor", press / figures::median(driverFloors));
    figures::printReported("press_minstr", press / 1e6);
    figures::printReported("empty_log_press_minstr", emptyPress / 1e6);
    figures::printReported("first_press_minstr", firstPress / 1e6);
    figures::printReported("idle_after_first_frame_minstr", idleAfterFirstFrame / 1e6);
    figures::printReported("log_floor_minstr", figures::median(logFloors) / 1e6);
    figures::printReported("driver_floor_minstr", figures::median(driverFloors) / 1e6);
    return 0;
}
