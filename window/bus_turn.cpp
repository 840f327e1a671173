/*
 * Empties the waiting list in one swap, then posts each action whose context still exists.
 */
#include "window/bus_turn.h"

#include <QTimer>

void BusTurn::startWaiting() {
    std::vector<Waiting> due;
    due.swap(waiting_);
    for (Waiting& waiting : due)
        if (waiting.context)
            QTimer::singleShot(0, waiting.context.data(), std::move(waiting.action));
}
