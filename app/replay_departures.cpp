/*
 * Lines gather in one list under a mutex, and taking them swaps in an empty one.
 */
#include "app/replay_departures.h"

#include <utility>

void ReplayDepartures::add(const std::string& line) {
    const std::lock_guard lock(mutex_);
    pending_.push_back(line);
}

std::vector<std::string> ReplayDepartures::takeAll() {
    const std::lock_guard lock(mutex_);
    return std::exchange(pending_, {});
}
