// One full status-read press through the window, against the least a panel showing the same log
// must do and against the press's driver calls alone, interleaved in one run of 10,000 presses.
#include <QApplication>
#include <QPlainTextEdit>
#include <QTextCursor>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "benchmarks/figures.h"
#include "benchmarks/panel_on_bench.h"
#include "bus/mgpni.h"
#include "instruments/reads.h"
#include "sim/bench.h"
#include "window/log.h"

namespace {

using figures::Clock;

constexpr std::size_t kPresses = 10000;
// Presses 1..100 bring the log to its trimmed size; the figures use the presses after them.
constexpr std::size_t kWarmPresses = 100;
constexpr int16_t kZaqAddress = 1;

// A bare log pane of the panel's size and font, kept at 9000 characters before every append.
class LogFloor {
public:
    LogFloor(const QPlainTextEdit& model, const QString& pressLog)
        : shown_(QString(pressLog).replace("\r\n", "\n")) {
        pane_.setFont(model.font());
        pane_.resize(model.size());
        pane_.setVerticalScrollBarPolicy(model.verticalScrollBarPolicy());
        pane_.setWordWrapMode(model.wordWrapMode());
        pane_.setUndoRedoEnabled(false);
        pane_.show();
        PanelOnBench::settle();
    }

    // Tops the pane up to 9000 characters with more of the same log, outside the timing.
    void refill() {
        // characterCount() counts the document's closing paragraph end too.
        qsizetype missing = kLogLimit - (pane_.document()->characterCount() - 1);
        QTextCursor end(pane_.document());
        end.movePosition(QTextCursor::End);
        while (missing > 0) {
            end.insertText(shown_.left(missing));
            missing -= std::min(missing, shown_.size());
        }
        PanelOnBench::settle();
    }

    // Cuts the head, appends the press's log once, keeps the end in view and paints.
    void append() {
        QTextCursor cursor(pane_.document());
        cursor.setPosition(int(kLogCut), QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(shown_);
        pane_.setTextCursor(cursor);
        pane_.ensureCursorVisible();
        PanelOnBench::settle();
    }

private:
    QPlainTextEdit pane_;
    QString shown_;
};

// The status read's driver calls through the bus layer on a bench of its own.
class DriverFloor {
public:
    DriverFloor() : bench_(sim::BenchOptions{}), gp_(bench_) {}

    void press() {
        const std::array<int16_t, 4> list{kZaqAddress, -1, 0, 0};
        gp_.GpInit(0, list);
        gp_.GpSetTimeout(kZaqAddress, 3000);
        gp_.GpInterfaceClear();
        gp_.GpWrite(kZaqAddress, instruments::queryFor(instruments::Quantity::Status).text);
        std::string buffer(instruments::kReplyRoom, ' ');
        int32_t count = instruments::kReplyRoom;
        gp_.GpRead(kZaqAddress, buffer, count);
        gp_.GpCloseAll();
    }

private:
    sim::Bench bench_;
    bus::MGPNI gp_;
};

template <typename Work>
double timed(Work&& work) {
    const auto start = Clock::now();
    work();
    return figures::microseconds(start, Clock::now());
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    PanelOnBench panel;
    QAbstractButton& statusRead = panel.button(QStringLiteral("Command3(0)"));

    std::vector<double> pressTimes;
    pressTimes.reserve(kPresses);
    pressTimes.push_back(timed([&] { PanelOnBench::press(statusRead); }));
    // The first press's whole log is what every press appends.
    LogFloor logFloor(*panel.window().logPane(), panel.window().logText());
    DriverFloor driverFloor;

    std::vector<double> logFloorTimes;
    std::vector<double> driverFloorTimes;
    for (std::size_t press = 2; press <= kPresses; ++press) {
        pressTimes.push_back(timed([&] { PanelOnBench::press(statusRead); }));
        logFloor.refill();
        logFloorTimes.push_back(timed([&] { logFloor.append(); }));
        driverFloorTimes.push_back(timed([&] { driverFloor.press(); }));
    }

    // pressTimes[k] is press k + 1; the floors' samples start with press 2.
    const double pressUs = figures::median(pressTimes, kWarmPresses, kPresses);
    const double logFloorUs = figures::median(logFloorTimes, kWarmPresses - 1, kPresses - 1);
    const double driverFloorUs = figures::median(driverFloorTimes, kWarmPresses - 1, kPresses - 1);
    const double early = figures::median(pressTimes, 100, 200);
    const double late = figures::median(pressTimes, 9900, 10000);

    figures::printReported("press_us", pressUs);
    figures::printAtMost("press_vs_log_floor", pressUs / logFloorUs, 1.5);
    figures::printReported("press_vs_driver_floor", pressUs / driverFloorUs);
    figures::printAtMost("flatness", late / early, 1.1);
    figures::printReported("log_floor_us", logFloorUs);
    figures::printReported("driver_floor_us", driverFloorUs);
    return 0;
}
