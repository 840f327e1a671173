#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "bus/mgpni.h"

// Watches the steps of the set-up check and of the command-line tools from a thread of its own: a
// step that has not returned within the time allowed is handed to onHang, on the watchdog's
// thread, which must end the process (the step's call cannot be taken back).
class StepWatchdog {
public:
    using Hang = std::function<void(const std::string& step)>;

    // How much longer than a press's timeout a step may take before it is called hanging.
    static constexpr std::chrono::milliseconds kHangMargin{2000};
    static constexpr std::chrono::milliseconds kLongestStep =
        std::chrono::milliseconds(bus::kPressTimeoutMs) + kHangMargin;

    // The line that says so: "GpInit: no answer within 5000 ms (the press's timeout and 2000 ms
    // more): the driver hangs".
    static std::string hangLine(const std::string& step);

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

    // Watches the step `name` from now until end().
    void begin(const std::string& name);
    void end();

private:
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
