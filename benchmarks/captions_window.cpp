// A window of plain labels holding the texts the panel shows at start-up, in its two fonts, at the
// panel's size: what any window showing that text pays, without the panel's controls. Start-up is
// counted to its first frame, after which it ends.
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QTimer>
#include <QWidget>

#include <cstdlib>
#include <memory>

#include "instruments/zaq415.h"
#include "window/fonts.h"

namespace {

// Ends the process once the watched window's first frame is on the screen: the window's own
// paint comes first, its children's and the flush of the frame follow in the same update, and the
// timer fires after it.
class FirstFrame final : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) QTimer::singleShot(0, [] { std::_Exit(0); });
        return QObject::eventFilter(watched, event);
    }
};

// The texts on the panel at start-up, in the window's font: labels, buttons, lists, entries, menu.
const char* const kCaptions[] = {
    "ZAQ-415GP の",
    "GPIBアドレス設定",
    "DA出力範囲",
    "出力電圧(mV)",
    "CH0",
    "CH1",
    "XDP-926GQ の",
    "GPIBアドレス設定",
    "設定値の出力",
    "0(V)出力",
    "入力ポート読み取り",
    "ステータス読み取り",
    "入力ポート読み取り",
    "ステータス読み取り",
    "一括出力",
    "１点単位\n出力",
    instruments::kOutputRanges[0].caption.data(),  // both range lists' first entry
    instruments::kOutputRanges[0].caption.data(),
    " 1",
    " 2",
    "LD1",
    "OFF",
    "0.0",
    "0.0",
    "0",
    "ファイル(F)",
    "Tools",  // the menu titles as the panel shows them in English, the locale scripts/bench sets
    "Help",
};
// The lamp-row legends, in the legend font.
const char* const kLegends[] = {"TD8 → TD1", "/ST8 → /ST1", "TD8 → TD1", "/ST8 → /ST1",
                                "LD8 → LD1"};

// A window of the panel's size with the panel's texts as plain labels in two columns.
std::unique_ptr<QWidget> captionsWindow() {
    auto window = std::make_unique<QWidget>();
    window->setFont(defaultFont());
    window->resize(661, 456);
    int y = 0;
    for (const char* caption : kCaptions) {
        const QString text = QString::fromUtf8(caption);
        const int height = text.contains(u'\n') ? 32 : 16;
        (new QLabel(text, window.get()))->setGeometry(0, y, 120, height);
        y += height;
    }
    y = 0;
    const QFont legend = legendFont();
    for (const char* caption : kLegends) {
        auto* label = new QLabel(QString::fromUtf8(caption), window.get());
        label->setFont(legend);
        label->setGeometry(200, y, 120, 16);
        y += 16;
    }
    return window;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    FirstFrame firstFrame;
    const std::unique_ptr<QWidget> window = captionsWindow();
    window->installEventFilter(&firstFrame);
    window->show();
    return app.exec();
}
