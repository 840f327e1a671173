#pragma once

namespace sim {

// What one driver call leaves for the calling thread: ibsta, iberr and ibcntl.
struct CallStatus {
    int ibsta = 0;
    int iberr = 0;
    long ibcntl = 0;

    friend bool operator==(const CallStatus&, const CallStatus&) = default;
};

}  // namespace sim
