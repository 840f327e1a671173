// Presses after the operator pasted one line of 1,000,000 characters into the log pane, and after
// a paste of as many characters in short lines, against the plain press on the panel's usual log,
// counted in instructions under callgrind and interleaved round by round. The log then holds the
// pasted text until the presses' cuts of its head have taken it away, 999 characters at a time.
// The first press after a paste is a figure of its own; of the presses after it, the worst counts.
#include <QApplication>
#include <QPlainTextEdit>
#include <QTextCursor>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

#include "benchmarks/figures.h"
#include "benchmarks/instructions.h"
#include "tests/support/panel_rig.h"

namespace {

using test_support::BenchPanel;

constexpr qsizetype kPasted = 1'000'000;
constexpr qsizetype kShortLine = 40;
// Presses that bring the log past its limit, so that it is cut from then on.
constexpr std::size_t kFillingPresses = 40;
constexpr std::size_t kRounds = 9;

// A panel, shown, its log filled, then `pasted` pasted at the log's end.
class PastedPanel {
public:
    explicit PastedPanel(const QString& pasted) {
        panel_.showAndPaint();
        for (std::size_t press = 0; press < kFillingPresses; ++press) press_();
        QPlainTextEdit& pane = *panel_.window.logPane();
        pane.moveCursor(QTextCursor::End);
        pane.insertPlainText(pasted);
        BenchPanel::settle();
    }

    void press_() {
        BenchPanel::pressAndPaint(statusRead_);
        panel_.calls.clear();
    }

private:
    BenchPanel panel_;
    QAbstractButton& statusRead_ = *panel_.control<QAbstractButton>(QStringLiteral("Command3(0)"));
};

QString shortLines(qsizetype length) {
    QString text;
    text.reserve(length);
    while (text.size() < length)
        text += QString(std::min(kShortLine, length - text.size() - 1), u'x') + u'\n';
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    instructions::Counter counter(instructions::runUnderCallgrind(argc, argv));
    QApplication app(argc, argv);
    PastedPanel plain{QString()};
    PastedPanel longLine{QString(kPasted, u'x')};
    PastedPanel lines{shortLines(kPasted)};

    const double firstAfterLongLine = counter.count([&] { longLine.press_(); });
    counter.count([&] { lines.press_(); });
    std::array<std::vector<double>, 3> counts;
    for (std::size_t round = 0; round < kRounds; ++round) {
        counts[0].push_back(counter.count([&] { plain.press_(); }));
        counts[1].push_back(counter.count([&] { longLine.press_(); }));
        counts[2].push_back(counter.count([&] { lines.press_(); }));
    }
    const double press = figures::median(counts[0]);
    const auto worst = [&](const std::vector<double>& presses) {
        return *std::max_element(presses.begin(), presses.end()) / press;
    };
    figures::printAtMost("press_after_long_line_vs_press", worst(counts[1]), 2);
    figures::printAtMost("first_press_after_long_line_vs_press", firstAfterLongLine / press, 20);
    figures::printReported("press_after_short_lines_vs_press", worst(counts[2]));
    figures::printReported("first_press_after_long_line_minstr", firstAfterLongLine / 1e6);
    return 0;
}
