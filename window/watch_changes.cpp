/*
 * Adds rows at the end and trims them from the front.
 */
#include "window/watch_changes.h"

void WatchChanges::add(const WatchRead& read) {
    appendRow({new QStandardItem(timeOfDay(read.at)),
               new QStandardItem(QString::number(read.value)),
               new QStandardItem(lineBits(read.value))});
    // The 1001st row pushes out row 0, the oldest.
    if (rowCount() > kShown) {
        removeRows(0, rowCount() - kShown);
        cut_ = true;
    }
}

void WatchChanges::restart() {
    removeRows(0, rowCount());
    cut_ = false;
}
