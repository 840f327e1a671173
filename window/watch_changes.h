#pragma once

#include <QStandardItemModel>

#include "window/watch_record.h"

// The watch's table of changes: a row for each change of the value read (its time of day, the
// value, TD8 .. TD1). Only the newest kShown are kept, so that an input that changes at every
// read does not grow it without end; the watch's saved CSV has every read.
class WatchChanges final : public QStandardItemModel {
public:
    static constexpr int kShown = 1000;

    explicit WatchChanges(QObject* parent) : QStandardItemModel(0, 3, parent) {}

    // The read's row at the end, the oldest row gone when there are more than kShown.
    void add(const WatchRead& read);
    // No rows, for a new watch.
    void restart();
    // Whether older changes have left the table.
    bool cut() const { return cut_; }

private:
    bool cut_ = false;
};
