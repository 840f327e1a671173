#include "window/glyph_warmup.h"

#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QTimer>
#include <QWidget>

namespace {

constexpr double kMetresPerInch = 0.0254;
// Qt keeps a glyph's image for each quarter of a pixel that the glyph may begin at.
constexpr int kQuarters = 4;
// The characters drawn at a time, so that the program stays responsive between them.
constexpr qsizetype kSlice = 16;

// Draws the text in the widget's font on an image that paints as the widget's window does: the
// same pixel format, device pixel ratio and resolution, so the same glyph images are made.
void drawOffScreen(const QWidget& widget, const QString& text) {
    const QSize size(widget.fontMetrics().horizontalAdvance(text) + 2,
                     widget.fontMetrics().height());
    QImage image(size * widget.devicePixelRatio(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(widget.devicePixelRatio());
    image.setDotsPerMeterX(qRound(widget.logicalDpiX() / kMetresPerInch));
    image.setDotsPerMeterY(qRound(widget.logicalDpiY() / kMetresPerInch));
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setFont(widget.font());
    for (int quarter = 0; quarter < kQuarters; ++quarter)
        painter.drawText(QPointF(quarter / double(kQuarters), painter.fontMetrics().ascent()),
                         text);
}

// Waits for the widget's first paint, then draws the text a slice at a time whenever the program
// is idle; ends itself when done, or with the widget.
class Warmup final : public QObject {
public:
    Warmup(QWidget& widget, QString text)
        : QObject(&widget), widget_(widget), text_(std::move(text)) {
        widget.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // The paint's frame is flushed before the event loop runs again, and with it the timer.
            drawNextLater();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void drawNextLater() {
        QTimer::singleShot(0, this, [this] {
            drawOffScreen(widget_, text_.mid(drawn_, kSlice));
            drawn_ += kSlice;
            if (drawn_ < text_.size())
                drawNextLater();
            else
                deleteLater();
        });
    }

    QWidget& widget_;
    QString text_;
    qsizetype drawn_ = 0;
};

}  // namespace

void warmGlyphsAfterFirstPaint(QWidget& widget, QString text) {
    if (!text.isEmpty()) new Warmup(widget, std::move(text));
}
