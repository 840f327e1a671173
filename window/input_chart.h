#pragma once

#include <QWidget>

#include <vector>

#include "window/watch_record.h"

class QPaintEvent;

// A strip chart of the eight input lines over the last two minutes of reads: one lane per line,
// TD8 at the top, the trace high for a 1 and low for a 0, in the lamps' colours; the latest read at
// the right edge and the time of day along the bottom, scrolling as reads come.
class InputChart final : public QWidget {
public:
    static constexpr qint64 kSpanMs = 120'000;

    // `reads` must outlive the chart; call update() when it grows.
    InputChart(const std::vector<WatchRead>& reads, QWidget* parent);

    QSize sizeHint() const override { return {640, 260}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const std::vector<WatchRead>& reads_;
};
