#pragma once

#include <mutex>
#include <string>
#include <vector>

// The departures a replay reports, kept until the window shows them after the press they came in
// (app/departures_box.h).
class ReplayDepartures {
public:
    // From the thread that made the call.
    void add(const std::string& line);
    // Those added since the last take.
    std::vector<std::string> takeAll();

private:
    std::mutex mutex_;
    std::vector<std::string> pending_;  // guarded by mutex_
};
