/*
 * Runs bus operations one at a time and reports each to an observer. An operation builds a
 * CycleStep, wraps its MGPNI call in a lambda and hands both to step(), which records the address
 * and status that lastAddress() and lastStatus() return. open() picks the target that the later
 * transfers, polls and clears go to, so it has to come first. The bool that comes back is the
 * observer's verdict on going on, not the success of the call.
 */
#include "bus/cycle.h"

#include <array>

namespace bus {

namespace {

using Kind = CycleStep::Kind;

struct StepRow {
    Kind kind;
    std::string_view operation;
    std::optional<gpib::Call> optionalCall;
};

constexpr std::array kStepRows = {
    StepRow{Kind::init, "GpInit", std::nullopt},
    StepRow{Kind::timeout, "GpSetTimeout", std::nullopt},
    StepRow{Kind::interfaceClear, "GpInterfaceClear", std::nullopt},
    StepRow{Kind::write, "GpWrite", std::nullopt},
    StepRow{Kind::read, "GpRead", std::nullopt},
    StepRow{Kind::serialPoll, "GpSerialPoll", gpib::Call::ibrsp},
    StepRow{Kind::deviceClear, "GpDeviceClear", gpib::Call::ibclr},
    StepRow{Kind::waitServiceRequest, "GpWaitServiceRequest", gpib::Call::ibwait},
    StepRow{Kind::findListener, "GpFindListener", gpib::Call::ibln},
    StepRow{Kind::closeAll, "GpCloseAll", std::nullopt},
};

// One row a kind, in the kinds' order.
static_assert(kStepRows.size() == static_cast<std::size_t>(Kind::closeAll) + 1);
// rowOf() indexes the table by the kind's number, so two swapped rows would give each kind the
// other's name and optional call; this stops the build instead.
static_assert([] {
    for (std::size_t i = 0; i < kStepRows.size(); ++i)
        if (static_cast<std::size_t>(kStepRows[i].kind) != i) return false;
    return true;
}());

const StepRow& rowOf(Kind kind) {
    return kStepRows[static_cast<std::size_t>(kind)];
}

}  // namespace

std::string_view operationName(Kind kind) {
    return rowOf(kind).operation;
}

std::optional<gpib::Call> optionalCall(Kind kind) {
    return rowOf(kind).optionalCall;
}

// The observer gets the same object before and after calls(), which is why it is taken by
// reference: the lambdas fill in bytes, statusByte or listening in between, and stepEnded() sees
// the result.
bool BusCycle::step(CycleStep& made, const std::function<std::optional<uint16_t>()>& calls) {
    observer_.stepStarts(made);
    lastAddress_ = made.address;
    lastStatus_ = calls();
    return observer_.stepEnded(made, lastStatus_);
}

bool BusCycle::open(int16_t pcAddress, std::span<const int16_t> addressList,
                    int16_t timeoutAddress) {
    // An empty list and one that starts with -1 both leave -1 as the target.
    target_ = addressList.empty() ? int16_t{-1} : addressList.front();
    CycleStep init{Kind::init, target_};
    CycleStep timeout{Kind::timeout, timeoutAddress};
    CycleStep clear{Kind::interfaceClear, static_cast<int16_t>(kBoard)};
    // && skips the remaining steps once the observer stops one. The timeout has to follow GpInit,
    // which resets each listed entry to its default of 1000 ms.
    return step(init, [&] { return gp_.GpInit(pcAddress, addressList); }) &&
           step(timeout, [&] { return gp_.GpSetTimeout(timeoutAddress, kPressTimeoutMs); }) &&
           step(clear, [&] { return gp_.GpInterfaceClear(); });
}

bool BusCycle::openTarget(int16_t target) {
    const std::array<int16_t, 2> list{target, -1};
    return open(kPcAddress, list, target);
}

bool BusCycle::openBoard() {
    // The leading -1 ends the list at once, so no device entry is opened, and the timeout lands on
    // the board's entry because that holds kPcAddress.
    const std::array<int16_t, 1> noDevices{-1};
    return open(kPcAddress, noDevices, kPcAddress);
}

bool BusCycle::write(std::string_view bytes) {
    CycleStep written{Kind::write, target_, bytes};
    return step(written, [&] { return gp_.GpWrite(target_, bytes); });
}

bool BusCycle::read(int32_t room, std::string& reply) {
    CycleStep received{Kind::read, target_};
    return step(received, [&] {
        // GpRead takes the string's length as its room, so the string is filled to size first and
        // cut to the received count afterwards. room must not be negative, as the cast would turn
        // it into a huge length.
        reply.assign(static_cast<std::size_t>(room), ' ');
        int32_t count = room;
        const uint16_t status = gp_.GpRead(target_, reply, count);
        reply.resize(static_cast<std::size_t>(count));
        // This is a view into the caller's string, set after the resize so that it covers just the
        // received bytes; it holds only while reply is unchanged.
        received.bytes = reply;
        return status;
    });
}

bool BusCycle::serialPoll(uint8_t& statusByte) {
    CycleStep polled{Kind::serialPoll, target_};
    return step(polled, [&] {
        const std::optional<uint16_t> status = gp_.GpSerialPoll(target_, statusByte);
        // GpSerialPoll writes the byte only on success, so after a failure this is still the value
        // the caller passed in.
        polled.statusByte = statusByte;
        return status;
    });
}

bool BusCycle::deviceClear() {
    CycleStep cleared{Kind::deviceClear, target_};
    return step(cleared, [&] { return gp_.GpDeviceClear(target_); });
}

bool BusCycle::waitServiceRequest(int32_t timeoutMs, const CallRunner& runner) {
    CycleStep waited{Kind::waitServiceRequest, static_cast<int16_t>(kBoard)};
    // Captures by reference, so a runner must have finished with calls before it returns. The
    // observer is still told on the thread that called this method, whatever thread the runner
    // uses.
    const std::function<std::optional<uint16_t>()> calls = [&] {
        return gp_.GpWaitServiceRequest(timeoutMs);
    };
    return step(waited, [&] { return runner ? runner(calls) : calls(); });
}

bool BusCycle::findListeners(int16_t from, int16_t to, std::vector<int>& listeners) {
    for (int address = from; address <= to; ++address) {
        CycleStep asked{Kind::findListener, static_cast<int16_t>(address)};
        const bool goesOn =
            step(asked, [&] { return gp_.GpFindListener(asked.address, asked.listening); });
        // Recorded before the verdict is acted on, so a listener found at the address where the
        // cycle stops is kept. The vector is appended to, not cleared.
        if (asked.listening) listeners.push_back(address);
        if (!goesOn) return false;
    }
    return true;
}

bool BusCycle::close() {
    CycleStep closed{Kind::closeAll, static_cast<int16_t>(kBoard)};
    return step(closed, [&] { return std::optional<uint16_t>(gp_.GpCloseAll()); });
}

}  // namespace bus
