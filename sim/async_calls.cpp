/*
 * Keeps the table of asynchronous operations by descriptor, which worker threads complete and
 * waiting threads collect. A single mutex guards the table, each operation's result and the last
 * status.
 */
#include "sim/async_calls.h"

namespace sim {

std::shared_ptr<AsyncCalls::Operation> AsyncCalls::pending(int ud) {
    std::lock_guard lock(mutex_);
    const auto under = operations_.find(ud);
    return under != operations_.end() ? under->second : nullptr;
}

// The status is stored under the same lock as done, so a waiter that sees done also sees the final
// status.
void AsyncCalls::finish(const std::shared_ptr<Operation>& operation,
                        const gpib::CallStatus& status) {
    std::lock_guard lock(mutex_);
    operation->done = true;
    operation->status = status;
    last_ = status;
    finished_.notify_all();
}

bool AsyncCalls::isDone(const std::shared_ptr<Operation>& operation) const {
    std::lock_guard lock(mutex_);
    return operation->done;
}

bool AsyncCalls::awaitCompletion(int ud, const std::shared_ptr<Operation>& operation,
                                 std::optional<std::chrono::milliseconds> longest) {
    std::unique_lock lock(mutex_);
    const auto done = [&] { return operation->done; };
    if (longest)
        finished_.wait_for(lock, *longest, done);
    else
        finished_.wait(lock, done);
    if (!operation->done) return false;
    const auto kept = operations_.find(ud);
    // Erased only if the entry is still this operation: a new call may have taken the descriptor
    // during the wait.
    if (kept != operations_.end() && kept->second == operation) operations_.erase(kept);
    return true;
}

gpib::CallStatus AsyncCalls::lastStatus() const {
    std::lock_guard lock(mutex_);
    return last_;
}

AsyncCalls& asyncCalls() {
    // Never destroyed: a worker may still finish while the process ends.
    static AsyncCalls* const calls = new AsyncCalls;
    return *calls;
}

}  // namespace sim
