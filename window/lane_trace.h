#pragma once

#include <QPolygonF>

#include <cmath>

// The trace of one input line over the reads [first, end), each at x(read), high where lit(read):
// its level changes only, with at most four points in a pixel column, so that a line that changes
// at every read costs no more to draw than the chart is wide. Where it changes more often than
// that in one column, the column's step already spans both levels, and the level after it is kept.
template <typename Reads, typename X, typename Lit>
QPolygonF laneTrace(Reads first, Reads end, const X& x, const Lit& lit, double high, double low) {
    constexpr int kColumnPoints = 4;
    QPolygonF trace;
    double level = 0;
    int column = 0;
    int pointsInColumn = 0;
    for (auto read = first; read != end; ++read) {
        const double at = x(*read);
        const double y = lit(*read) ? high : low;
        if (trace.isEmpty()) {
            trace << QPointF(at, y);
            level = y;
            continue;
        }
        if (y == level) continue;
        if (const int here = static_cast<int>(std::floor(at)); here != column) {
            column = here;
            pointsInColumn = 0;
        }
        if (pointsInColumn >= kColumnPoints) {
            trace.back().setY(y);
        } else {
            trace << QPointF(at, level) << QPointF(at, y);
            pointsInColumn += 2;
        }
        level = y;
    }
    // The level holds until the latest read.
    if (first != end) trace << QPointF(x(*(end - 1)), level);
    return trace;
}
