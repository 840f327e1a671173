#pragma once

#include <mutex>
#include <string>
#include <vector>

class ZAQ415XDP926;

// The departures a replay reports, shown over the window after the press they came in: one box
// for the press, naming each of its departures once, as standard error has them.
class ReplayDepartures {
public:
    // From the thread that made the call.
    void add(const std::string& line);
    // After each press of the window that departed.
    void presentAfterPresses(ZAQ415XDP926& window);

private:
    std::vector<std::string> takeAll();

    std::mutex mutex_;
    std::vector<std::string> pending_;  // guarded by mutex_
};
