#include "window/input_chart.h"

#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <array>

#include "numbers/numbers.h"
#include "window/lamp_colours.h"
#include "window/lane_trace.h"

namespace {

constexpr int kLaneLabelWidth = 40;
constexpr int kTimeLabelHeight = 18;
constexpr int kLaneMargin = 3;
constexpr qint64 kGridMs = 30'000;
const QColor kGridColour{70, 70, 70};

}  // namespace

InputChart::InputChart(const std::vector<WatchRead>& reads, QWidget* parent)
    : QWidget(parent), reads_(reads) {
    setMinimumSize(320, 160);
}

void InputChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRectF plot(kLaneLabelWidth, 0, width() - kLaneLabelWidth, height() - kTimeLabelHeight);
    painter.fillRect(plot, LedOffColor);
    const double laneHeight = plot.height() / 8;
    for (int lane = 0; lane < 8; ++lane) {
        const QRectF label(0, plot.top() + lane * laneHeight, kLaneLabelWidth - 4, laneHeight);
        painter.drawText(label, Qt::AlignRight | Qt::AlignVCenter,
                         QStringLiteral("TD%1").arg(8 - lane));
        if (lane > 0) {
            painter.setPen(kGridColour);
            painter.drawLine(QPointF(plot.left(), label.top()), QPointF(plot.right(), label.top()));
            painter.setPen(palette().color(QPalette::WindowText));
        }
    }
    if (reads_.empty()) return;

    // x of a moment given in milliseconds since the start: the latest read at the right edge.
    const qint64 nowMs = reads_.back().sinceStartMs;
    const auto xOf = [&](qint64 ms) {
        return plot.right() - double(nowMs - ms) * plot.width() / double(kSpanMs);
    };

    // Grid lines and times of day at whole half minutes of the clock.
    const qint64 startEpochMs = reads_.back().at.toMSecsSinceEpoch() - nowMs;
    const qint64 leftEpochMs = startEpochMs + nowMs - kSpanMs;
    for (qint64 t = (leftEpochMs / kGridMs + 1) * kGridMs; t <= startEpochMs + nowMs;
         t += kGridMs) {
        const double x = xOf(t - startEpochMs);
        painter.setPen(kGridColour);
        painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
        painter.setPen(palette().color(QPalette::WindowText));
        const QString time = QDateTime::fromMSecsSinceEpoch(t).toString(QStringLiteral("HH:mm:ss"));
        const double half = painter.fontMetrics().horizontalAdvance(time) / 2.0;
        painter.drawText(QRectF(std::clamp(x - half, plot.left(), plot.right() - 2 * half),
                                plot.bottom(), 2 * half, kTimeLabelHeight),
                         Qt::AlignCenter, time);
    }

    // The reads in view, and the one before them, which holds the level at the left edge.
    const auto firstInView =
        std::lower_bound(reads_.begin(), reads_.end(), nowMs - kSpanMs,
                         [](const WatchRead& read, qint64 ms) { return read.sinceStartMs < ms; });
    const auto first = firstInView == reads_.begin() ? firstInView : firstInView - 1;

    painter.setClipRect(plot);
    // One pixel wide: a wider pen is stroked as a path, which took the whole period to draw for
    // a line that changes at every read.
    painter.setPen(QPen(LedOnColor, 1));
    for (int lane = 0; lane < 8; ++lane) {
        const auto bit = static_cast<std::size_t>(7 - lane);
        const double high = plot.top() + lane * laneHeight + kLaneMargin;
        const double low = plot.top() + (lane + 1) * laneHeight - kLaneMargin;
        painter.drawPolyline(laneTrace(
            first, reads_.end(),
            [&](const WatchRead& read) { return std::max(xOf(read.sinceStartMs), plot.left()); },
            [bit](const WatchRead& read) { return lampBits(read.value)[bit]; }, high, low));
    }
}
