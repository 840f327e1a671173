// Builds a window, shows it, and exits once it has first been painted: "panel" builds the panel's
// window on the simulated bench, "minimal" a bare Qt Widgets window, "text" a window that is one
// line of Japanese in the panel's font (what any window showing such text pays for its fonts).
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <memory>
#include <string_view>

#include "bus/mgpni.h"
#include "sim/bench.h"
#include "sim/bench_options.h"
#include "window/fonts.h"
#include "window/zaq415xdp926.h"

namespace {

// Ends the event loop once the watched window's first paint has reached the screen.
class FirstPaint final : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) QTimer::singleShot(0, &QCoreApplication::quit);
        return QObject::eventFilter(watched, event);
    }
};

// The panel's window with the bench and bus layer it needs.
struct Panel {
    sim::Bench bench{sim::BenchOptions{}};
    bus::MGPNI gp{bench};
    ZAQ415XDP926 window{gp};
};

}  // namespace

int main(int argc, char** argv) {
    const std::string_view kind = argc == 2 ? argv[1] : "";
    if (kind != "panel" && kind != "minimal" && kind != "text") {
        std::fprintf(stderr, "usage: startup_probe panel|minimal|text\n");
        return 2;
    }
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    FirstPaint firstPaint;
    std::unique_ptr<Panel> panel;
    std::unique_ptr<QWidget> other;
    if (kind == "panel") {
        panel = std::make_unique<Panel>();
    } else if (kind == "minimal") {
        other = std::make_unique<QWidget>();
    } else {
        auto label = std::make_unique<QLabel>(QStringLiteral("ステータス読み取り"));
        label->setFont(defaultFont());
        other = std::move(label);
    }
    QWidget& shown = panel ? panel->window : *other;
    shown.installEventFilter(&firstPaint);
    shown.show();
    return app.exec();
}
