#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <utility>
#include <vector>

// Whose turn it is on the bus. Everything runs on the window's one thread, so one action's driver
// calls can meet another's only where an event loop runs inside an action (a box shown, a nested
// wait): there a timer of the watch could fire in the middle of a press. An action holds the turn
// for as long as it talks to the bus; one that finds it held waits until it is free.
class BusTurn {
public:
    class Hold {
    public:
        explicit Hold(BusTurn& turn) : turn_(turn) { ++turn_.holds_; }
        ~Hold() {
            if (--turn_.holds_ == 0) turn_.startWaiting();
        }
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

    private:
        BusTurn& turn_;
    };

    bool taken() const { return holds_ > 0; }

    // Runs `action` from the event loop once no action holds the turn, unless `context` is gone by
    // then; the holder's own handler has returned first.
    void whenFree(QObject* context, std::function<void()> action) {
        waiting_.push_back({context, std::move(action)});
        if (!taken()) startWaiting();
    }

private:
    struct Waiting {
        QPointer<QObject> context;
        std::function<void()> action;
    };

    // Hands each waiting action to the event loop.
    void startWaiting();

    int holds_ = 0;
    std::vector<Waiting> waiting_;
};
