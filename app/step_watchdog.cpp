/*
 * Runs one thread that sleeps on a condition variable until a step begins, ends or outlasts its
 * deadline. begin(), end() and the destructor change the shared state under mutex_ and then wake
 * it.
 */
#include "app/step_watchdog.h"

#include "text/translated.h"

std::string StepWatchdog::hangLine(const std::string& step) {
    return text::translated(
        TEXT_NOOP("DriverCheck",
                  "%1: no answer within %2 ms (the press's timeout and %3 ms "
                  "more): the driver hangs"),
        {step, std::to_string(kLongestStep.count()), std::to_string(kHangMargin.count())});
}

// thread_ is declared last, so run() starts when the other members are ready.
StepWatchdog::StepWatchdog(std::chrono::milliseconds allowed, Hang onHang)
    : allowed_(allowed), onHang_(std::move(onHang)), thread_([this] { run(); }) {}

StepWatchdog::~StepWatchdog() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_one();
    thread_.join();
}

void StepWatchdog::begin(const std::string& name) {
    {
        std::lock_guard lock(mutex_);
        step_ = name;
        deadline_ = std::chrono::steady_clock::now() + allowed_;
    }
    changed_.notify_one();
}

void StepWatchdog::end() {
    {
        std::lock_guard lock(mutex_);
        step_.reset();
    }
    changed_.notify_one();
}

void StepWatchdog::run() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        if (!step_) {
            changed_.wait(lock);
        } else if (changed_.wait_until(lock, deadline_) == std::cv_status::timeout && step_ &&
                   std::chrono::steady_clock::now() >= deadline_) {
            // Called with mutex_ held: onHang must not call begin() or end().
            onHang_(*step_);
            return;
        }
    }
}
