#pragma once

#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "gpib/driver.h"

namespace sim {

// The asynchronous calls of the bench's C entry points (ibrda, ibwrta, ibcmda): each runs as its
// synchronous twin on a worker thread of its own, which hands the bytes to the caller's buffer
// when it completes. The call itself returns at once with neither CMPL nor ERR; ibwait on its
// descriptor waits until it completes and reports its status with CMPL; ibstop ends it (ERR,
// EABO). A second one on a descriptor whose first is still under way fails with EOIP.
class AsyncCalls {
public:
    // Makes `make(driver)`, the call `call` whose first argument is ud, as above.
    template <typename Make>
    int make(gpib::Driver& driver, gpib::Call call, int ud, Make make);

    // The status of the last asynchronous call to complete.
    gpib::CallStatus lastStatus() const;

private:
    struct Operation {
        bool done = false;
        gpib::CallStatus status;
    };

    static bool isAsynchronous(gpib::Call call) {
        return call == gpib::Call::ibrda || call == gpib::Call::ibwrta ||
               call == gpib::Call::ibcmda;
    }
    // The operation under way on ud; nullptr when there is none.
    std::shared_ptr<Operation> pending(int ud);
    void finish(const std::shared_ptr<Operation>& operation, const gpib::CallStatus& status);
    bool isDone(const std::shared_ptr<Operation>& operation) const;
    // Waits until the operation completes (at most `longest`), and then forgets it; whether it
    // completed.
    bool awaitCompletion(int ud, const std::shared_ptr<Operation>& operation,
                         std::optional<std::chrono::milliseconds> longest);

    mutable std::mutex mutex_;
    std::condition_variable finished_;
    std::map<int, std::shared_ptr<Operation>> operations_;
    gpib::CallStatus last_;
};

// The process's asynchronous calls.
AsyncCalls& asyncCalls();

template <typename Make>
int AsyncCalls::make(gpib::Driver& driver, gpib::Call call, int ud, Make make) {
    namespace sta = gpib::sta;
    if (isAsynchronous(call)) {
        std::shared_ptr<Operation> operation;
        {
            std::lock_guard lock(mutex_);
            const auto under = operations_.find(ud);
            if (under != operations_.end() && !under->second->done) {
                gpib::threadStatus() = {sta::ERR, gpib::err::EOIP, 0};
                return sta::ERR;
            }
            operation = operations_[ud] = std::make_shared<Operation>();
        }
        std::thread([this, &driver, make, operation] {
            make(driver);
            finish(operation, gpib::threadStatus());
        }).detach();
        gpib::threadStatus() = {};
        return 0;
    }
    const std::shared_ptr<Operation> under = pending(ud);
    if (under && call == gpib::Call::ibstop) {
        // The worker may not be waiting yet: stop until it has ended.
        bool wasUnderWay = false;
        gpib::CallStatus stopped;
        do {
            make(driver);
            stopped = gpib::threadStatus();
            wasUnderWay = wasUnderWay || !isDone(under);
        } while (!awaitCompletion(ud, under, std::chrono::milliseconds(10)));
        gpib::threadStatus() =
            wasUnderWay
                ? gpib::CallStatus{(stopped.ibsta & ~sta::TIMO) | sta::ERR, gpib::err::EABO, 0}
                : stopped;
        return gpib::threadStatus().ibsta;
    }
    const int result = make(driver);
    if (under && call == gpib::Call::ibwait) {
        awaitCompletion(ud, under, std::nullopt);
        const gpib::CallStatus completed = under->status;
        gpib::CallStatus& status = gpib::threadStatus();
        status = {(status.ibsta & ~(sta::ERR | sta::TIMO)) | completed.ibsta | sta::CMPL,
                  completed.iberr, completed.ibcntl};
        return status.ibsta;
    }
    return result;
}

}  // namespace sim
