#pragma once

#include <QAbstractButton>
#include <QCoreApplication>
#include <QString>

#include <stdexcept>
#include <string>
#include <vector>

#include "bus/mgpni.h"
#include "tests/support/bench_rig.h"
#include "window/zaq415xdp926.h"

namespace test_support {

// The window's control of that name and kind; a missing one throws std::runtime_error.
template <typename Control>
Control* findControl(const ZAQ415XDP926& window, const QString& name) {
    auto* found = window.findChild<Control*>(name);
    if (found == nullptr)
        throw std::runtime_error("no control " + name.toStdString() + " of that kind");
    return found;
}

// The panel's window on the bus layer it is given, as the tests, the benchmarks and the fuzz
// targets drive it.
class PanelRig {
public:
    explicit PanelRig(bus::MGPNI& gp) : window(gp) {}
    PanelRig(const PanelRig&) = delete;
    PanelRig& operator=(const PanelRig&) = delete;

    ZAQ415XDP926 window;

    template <typename Control>
    Control* control(const QString& name) const {
        return findControl<Control>(window, name);
    }

    // Shows the window and lets it paint its first frame.
    void showAndPaint() {
        window.show();
        settle();
    }

    // Presses the button and lets the window paint what the press changed.
    static void pressAndPaint(QAbstractButton& button) {
        button.click();
        settle();
    }

    // Delivers what is pending, the paint events included.
    static void settle() { QCoreApplication::processEvents(); }

    // Turns the event loop until the window has done what it leaves for idle time after its first
    // frame: enough turns for that on any machine, or under callgrind.
    static void settleIdle() {
        constexpr int kTurns = 100;
        for (int turn = 0; turn < kTurns; ++turn) settle();
    }
};

// The panel on the simulated bench built from its command-line words (see BenchRig).
class BenchPanel : public BenchRig, public PanelRig {
public:
    explicit BenchPanel(const std::vector<std::string>& benchWords = {})
        : BenchRig(benchWords), PanelRig(gp) {}
};

}  // namespace test_support
