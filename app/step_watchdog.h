#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

// Watches the steps of the set-up check from a thread of its own: a step that has not returned
// within the time allowed is handed to onHang, on the watchdog's thread, which must end the
// process (the step's call cannot be taken back).
class StepWatchdog {
public:
    using Hang = std::function<void(const std::string& step)>;

    StepWatchdog(std::chrono::milliseconds allowed, Hang onHang);
    ~StepWatchdog();
    StepWatchdog(const StepWatchdog&) = delete;
    StepWatchdog& operator=(const StepWatchdog&) = delete;

    // Runs `step` under watch.
    template <typename Step>
    auto watch(const std::string& name, Step&& step) {
        begin(name);
        auto result = step();
        end();
        return result;
    }

private:
    void begin(const std::string& name);
    void end();
    void run();

    const std::chrono::milliseconds allowed_;
    const Hang onHang_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::optional<std::string> step_;
    std::chrono::steady_clock::time_point deadline_;
    bool stopping_ = false;
    std::thread thread_;
};
