#pragma once

#include <QAbstractButton>
#include <QCoreApplication>
#include <QString>

#include <stdexcept>

#include "bus/mgpni.h"
#include "sim/bench.h"
#include "sim/bench_options.h"
#include "window/zaq415xdp926.h"

// The panel's window, shown, on a simulated bench with both instruments that answers at once.
class PanelOnBench {
public:
    PanelOnBench() : bench_(sim::BenchOptions{}), gp_(bench_), window_(gp_) {
        window_.show();
        settle();
    }

    ZAQ415XDP926& window() { return window_; }
    const sim::Bench& bench() const { return bench_; }

    QAbstractButton& button(const QString& name) {
        auto* found = window_.findChild<QAbstractButton*>(name);
        if (found == nullptr) throw std::runtime_error("no button " + name.toStdString());
        return *found;
    }

    // Presses the button and lets the window paint what the press changed.
    static void press(QAbstractButton& button) {
        button.click();
        settle();
    }

    // Delivers what is pending, the paint events included.
    static void settle() { QCoreApplication::processEvents(); }

private:
    sim::Bench bench_;
    bus::MGPNI gp_;
    ZAQ415XDP926 window_;
};
