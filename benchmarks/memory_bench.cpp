// Resident memory after 10,000 mixed presses through the window against after the first 1,000.
#include <QApplication>
#include <QString>

#include <array>
#include <cstddef>

#include "benchmarks/figures.h"
#include "benchmarks/panel_on_bench.h"

namespace {

constexpr std::size_t kPresses = 10000;
// By then the log has been cut several times: a cut can leave a lone LF at its head, whose symbol
// loads the log font's symbol face once. What follows is the steady state.
constexpr std::size_t kFirstReading = 1000;

const std::array<QString, 8> kButtons = {
    QStringLiteral("Command1"),    QStringLiteral("Command2"),    QStringLiteral("Command3(0)"),
    QStringLiteral("Command3(1)"), QStringLiteral("Command4(2)"), QStringLiteral("Command4(3)"),
    QStringLiteral("Command5(0)"), QStringLiteral("Command5(1)"),
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    PanelOnBench panel;
    std::array<QAbstractButton*, kButtons.size()> buttons{};
    for (std::size_t i = 0; i < kButtons.size(); ++i) buttons[i] = &panel.button(kButtons[i]);

    long afterFirst = 0;
    for (std::size_t press = 1; press <= kPresses; ++press) {
        PanelOnBench::press(*buttons[press % buttons.size()]);
        if (press == kFirstReading) afterFirst = figures::residentKib();
    }
    figures::printBelow("rss_growth_kib", double(figures::residentKib() - afterFirst), 512);
    return 0;
}
