// The heap the panel holds after 10,000 mixed presses through the window against after its first,
// from the allocator's own count of the bytes in use, which resident pages would round and hide;
// how much of that is the whole log of the run, which the window keeps for saving; and the heap
// against after press 1000, when the log pane has long been full.
#include <QApplication>
#include <QString>

#include <malloc.h>

#include <array>
#include <cstddef>

#include "benchmarks/figures.h"
#include "tests/support/panel_rig.h"
#include "window/zaq415xdp926.h"

namespace {

constexpr std::size_t kPresses = 10000;
// By then the log has been full and cut for hundreds of presses: what follows is the steady state.
constexpr std::size_t kLogFull = 1000;

const std::array<QString, 8> kButtons = {
    QStringLiteral("Command1"),    QStringLiteral("Command2"),    QStringLiteral("Command3(0)"),
    QStringLiteral("Command3(1)"), QStringLiteral("Command4(2)"), QStringLiteral("Command4(3)"),
    QStringLiteral("Command5(0)"), QStringLiteral("Command5(1)"),
};

// The bytes the window's whole log of the run (what the log's Save Log writes) holds, its spare
// room included.
double wholeLogBytes(const ZAQ415XDP926& window) {
    return double(window.wholeLog().capacity()) * double(sizeof(QChar));
}

// The bytes the allocator has handed out and not had back, mapped blocks included.
double heapInUse() {
    const struct mallinfo2 heap = mallinfo2();
    return double(heap.uordblks + heap.hblkhd);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    test_support::BenchPanel panel;
    panel.showAndPaint();
    panel.settleIdle();
    std::array<QAbstractButton*, kButtons.size()> buttons{};
    for (std::size_t i = 0; i < kButtons.size(); ++i)
        buttons[i] = panel.control<QAbstractButton>(kButtons[i]);

    double afterFirst = 0;
    double afterLogFull = 0;
    double wholeLogAfterFirst = 0;
    for (std::size_t press = 1; press <= kPresses; ++press) {
        test_support::PanelRig::pressAndPaint(*buttons[press % buttons.size()]);
        panel.calls.clear();  // the rig's record of the calls is the benchmark's, not the panel's
        if (press == 1) {
            afterFirst = heapInUse();
            wholeLogAfterFirst = wholeLogBytes(panel.window);
        }
        if (press == kLogFull) afterLogFull = heapInUse();
    }
    const double last = heapInUse();
    const double wholeLogGrowth = wholeLogBytes(panel.window) - wholeLogAfterFirst;
    figures::printBelow("rss_growth_kib", (last - afterFirst) / 1024, 256);
    // Of which the whole log of the run, kept for saving; and the rest.
    figures::printReported("whole_log_growth_kib", wholeLogGrowth / 1024);
    figures::printReported("heap_growth_less_whole_log_kib",
                           (last - afterFirst - wholeLogGrowth) / 1024);
    // The same from press 1000, once the log is full: the trend without the log's filling.
    figures::printReported("heap_growth_after_log_full_kib", (last - afterLogFull) / 1024);
    return 0;
}
