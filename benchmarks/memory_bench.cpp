// The heap the panel holds after 11,000 mixed presses through the window against after press
// 1,000, when the log pane has long been full and cut: what the run keeps growing by, the whole log
// kept for saving included. Against after the first press, when the pane is still nearly empty, the
// growth includes the pane's filling. From the allocator's own count of the bytes in use, which
// resident pages would round and hide.
#include <QApplication>

#include <malloc.h>

#include <array>
#include <cstddef>

#include "benchmarks/figures.h"
#include "tests/support/panel_rig.h"

namespace {

constexpr std::size_t kLogFull = 1000;
constexpr std::size_t kPresses = kLogFull + 10000;

const std::array<QString, 8> kButtons = {
    QStringLiteral("Command1"),    QStringLiteral("Command2"),    QStringLiteral("Command3(0)"),
    QStringLiteral("Command3(1)"), QStringLiteral("Command4(2)"), QStringLiteral("Command4(3)"),
    QStringLiteral("Command5(0)"), QStringLiteral("Command5(1)"),
};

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
    for (std::size_t press = 1; press <= kPresses; ++press) {
        test_support::PanelRig::pressAndPaint(*buttons[press % buttons.size()]);
        panel.calls.clear();  // the rig's record of the calls is the benchmark's, not the panel's
        if (press == 1) afterFirst = heapInUse();
        if (press == kLogFull) afterLogFull = heapInUse();
    }
    const double last = heapInUse();
    figures::printBelow("heap_growth_after_log_full_kib", (last - afterLogFull) / 1024, 256);
    figures::printReported("heap_growth_from_first_press_kib", (last - afterFirst) / 1024);
    return 0;
}
