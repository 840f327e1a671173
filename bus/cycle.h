#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "bus/mgpni.h"
#include "gpib/calls.h"

namespace bus {

// One step of a connection cycle, as its observer is told of it.
struct CycleStep {
    enum class Kind {
        init,
        timeout,
        interfaceClear,
        write,
        read,
        serialPoll,
        deviceClear,
        waitServiceRequest,
        findListener,
        closeAll,
    };
    CycleStep(Kind stepKind, int16_t stepAddress, std::string_view sent = {})
        : kind(stepKind), address(stepAddress), bytes(sent) {}

    Kind kind;
    // The target, or for findListener the address asked; for the board-level steps the board's.
    int16_t address;
    // write: the bytes written; read, once it has ended: the bytes received.
    std::string_view bytes;
    // serialPoll, once answered: the status byte.
    uint8_t statusByte = 0;
    // findListener, once answered: whether a listener answered.
    bool listening = false;
};

// The layer's operation that a step makes, as the tools name it: "GpInit", "GpWrite" ...
std::string_view operationName(CycleStep::Kind kind);
// The optional driver call a step needs; nullopt for a step whose calls every driver has.
std::optional<gpib::Call> optionalCall(CycleStep::Kind kind);

// Whether a status word reports a failed operation (ERR or TIMO).
inline bool statusFailed(uint16_t status) {
    return (status & kFailMask) != 0;
}
// Whether a step's status tells of a call made that succeeded.
inline bool stepSucceeded(std::optional<uint16_t> status) {
    return status && !statusFailed(*status);
}

// Told of each step of a cycle, on the thread that runs the cycle: before its driver calls, and
// after them with its status word, nullopt when the driver lacks the step's call (none was made).
class CycleObserver {
public:
    virtual void stepStarts(const CycleStep& step) = 0;
    // Whether the cycle goes on past the step; an observer that stops at the first failure
    // returns stepSucceeded(status).
    virtual bool stepEnded(const CycleStep& step, std::optional<uint16_t> status) = 0;

protected:
    ~CycleObserver() = default;
};

// One connection cycle on the bus: board 0 (and a target) brought online, transfers, and the bus
// taken offline, each step told to the observer. A step that the observer does not let go on
// ends the cycle's procedure; whether the bus is then taken offline is the caller's choice: it
// stays online until close(), the next open or the layer's owner takes it offline.
class BusCycle {
public:
    BusCycle(MGPNI& gp, CycleObserver& observer) : gp_(gp), observer_(observer) {}

    // GpInit(pcAddress, addressList), the press's timeout on timeoutAddress's entry, interface
    // clear; the transfers then go to addressList's first element. Whether every step went on.
    bool open(int16_t pcAddress, std::span<const int16_t> addressList, int16_t timeoutAddress);
    // Board 0 and one target at kPcAddress's controller, the timeout on the target.
    bool openTarget(int16_t target);
    // Board 0 alone, the timeout on the board's own entry.
    bool openBoard();

    // Writes the bytes to the target.
    bool write(std::string_view bytes);
    // Reads at most `room` bytes from the target into reply, which holds what came.
    bool read(int32_t room, std::string& reply);
    bool serialPoll(uint8_t& statusByte);
    bool deviceClear();

    // Makes a step's driver calls, returning their status: on another thread, say, while the
    // caller's own waits.
    using CallRunner = std::function<std::optional<uint16_t>(
        const std::function<std::optional<uint16_t>()>& calls)>;
    // Waits on board 0 at most timeoutMs for a service request; TIMO when none came.
    bool waitServiceRequest(int32_t timeoutMs, const CallRunner& runner = {});

    // Asks each address from..to whether a listener answers; listeners gets those that did.
    bool findListeners(int16_t from, int16_t to, std::vector<int>& listeners);

    // GpCloseAll.
    bool close();

    // The status of the last step: nullopt when the driver lacked its call.
    std::optional<uint16_t> lastStatus() const { return lastStatus_; }
    // The address of the last step; after findListeners, the one asked last.
    int16_t lastAddress() const { return lastAddress_; }

private:
    // Tells the observer of the step around `calls`; whether the cycle goes on.
    bool step(CycleStep& made, const std::function<std::optional<uint16_t>()>& calls);

    MGPNI& gp_;
    CycleObserver& observer_;
    int16_t target_ = -1;
    std::optional<uint16_t> lastStatus_;
    int16_t lastAddress_ = -1;
};

}  // namespace bus
