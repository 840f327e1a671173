// Presses after the operator pasted one line of 1,000,000 characters into the log pane, against
// the plain press on the panel's usual log, and presses after a paste of as many characters in
// short lines, in one run. The log then holds the pasted text until the presses' cuts of its head
// have taken it away, one cut of 999 characters a press.
#include <QApplication>
#include <QPlainTextEdit>
#include <QTextCursor>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "benchmarks/figures.h"
#include "benchmarks/panel_on_bench.h"

namespace {

using figures::Clock;

constexpr qsizetype kPasted = 1'000'000;
constexpr qsizetype kShortLine = 40;
// Presses 1..100 bring the log to its trimmed size.
constexpr std::size_t kWarmPresses = 100;
constexpr std::size_t kTimedPresses = 100;

// The status read's press times on a fresh panel: kTimedPresses of them, after the warm presses
// and after the operator pastes `pasted` at the log's end.
std::vector<double> pressTimes(const QString& pasted) {
    PanelOnBench panel;
    QAbstractButton& statusRead = panel.button(QStringLiteral("Command3(0)"));
    for (std::size_t press = 0; press < kWarmPresses; ++press) PanelOnBench::press(statusRead);
    QPlainTextEdit& pane = *panel.window().logPane();
    pane.moveCursor(QTextCursor::End);
    pane.insertPlainText(pasted);
    PanelOnBench::settle();
    std::vector<double> times;
    for (std::size_t press = 0; press < kTimedPresses; ++press) {
        const auto start = Clock::now();
        PanelOnBench::press(statusRead);
        times.push_back(figures::microseconds(start, Clock::now()));
    }
    return times;
}

QString shortLines(qsizetype length) {
    QString text;
    text.reserve(length);
    while (text.size() < length)
        text += QString(std::min(kShortLine, length - text.size() - 1), u'x') + u'\n';
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const qsizetype pasted = argc > 1 ? std::atol(argv[1]) : kPasted;
    const std::vector<double> plain = pressTimes(QString());
    const std::vector<double> afterLongLine = pressTimes(QString(pasted, u'x'));
    const std::vector<double> afterShortLines = pressTimes(shortLines(pasted));

    const double plainUs = figures::median(plain);
    const double longUs = figures::median(afterLongLine);
    const double shortUs = figures::median(afterShortLines);
    figures::printAtMost("press_after_long_line_vs_press", longUs / plainUs, 2);
    figures::printReported("press_after_short_lines_vs_press", shortUs / plainUs);
    figures::printReported("first_press_after_long_line_us", afterLongLine.front());
    figures::printReported("worst_press_after_long_line_us",
                           *std::max_element(afterLongLine.begin(), afterLongLine.end()));
    figures::printReported("press_us", plainUs);
    return 0;
}
