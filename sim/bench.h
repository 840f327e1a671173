#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "gpib/call_record.h"
#include "gpib/driver.h"
#include "gpib/recorded_driver.h"
#include "sim/bench_options.h"
#include "sim/bus_device.h"
#include "sim/descriptor_table.h"
#include "sim/fault_plan.h"
#include "sim/xdp926.h"
#include "sim/zaq415.h"

namespace sim {

using gpib::CallRecord;
using gpib::CallStatus;

// A simulated GPIB bench behind the driver boundary: board 0 (descriptor 0, named gpib0), the
// device descriptors that ibdev and ibfind open, and the devices on the bus. It models the bus
// that the calls rely on: the controller addresses listeners and a talker with command bytes
// (ATN asserted), data moves with ATN unasserted and ends at EOI or an end-of-string byte,
// devices answer at their primary and secondary address, REN is asserted or not, and
// a device's service request asserts SRQ until a serial poll reads it. Safe to call from several
// threads: a call that waits (a read with nothing to read, ibwait) lets the others run, and
// ibstop ends it.
//
// Serial poll, device clear and service requests follow IEEE 488.2's status-byte layout as the
// bench's own model: a device's status byte has MAV (bit 4) while a reply is queued and RQS
// (bit 6) while it requests service, which the poll that reads it clears; device clear discards
// the queued reply.
class Bench : public gpib::RecordedDriver {
public:
    // std::invalid_argument when two devices are placed at one address, or a service request is
    // planned where no device is.
    explicit Bench(BenchOptions options);

    // Device descriptors opened by ibdev and not yet taken offline, in ascending order.
    std::vector<int> onlineDescriptors() const;

    // Changes made while the bench runs, as its operator makes them: each wakes the calls that
    // wait, so that they see it. `address` is a device's primary address.
    enum class Steered {
        done,
        noDevice,      // no device at that address
        noInstrument,  // a bare device there, with no input port
        notWired,      // the module's outputs are not wired to its inputs
        absent         // the device is off the bus
    };
    // The module's input lines read `lines` (0..255), and no longer what is wired to them.
    Steered setInputLines(int address, int lines);
    // The module's input lines follow its outputs again (notWired: they are wired to none).
    Steered followOutputs(int address);
    // The device requests service now.
    Steered requestService(int address);
    // The device taken off the bus, or put back on it.
    Steered setPresent(int address, bool present);
    // The next call of the fault's kind fails as the fault says.
    void failNextCall(const Fault& fault);

    // What the bench's operator sees of a module at a glance.
    struct ModuleState {
        int address = 0;
        bool xdp = false;  // the XDP-926; otherwise the ZAQ-415
        bool present = true;
        int inputPort = 0;  // what its input port reads now
        bool inputsFollowOutputs = false;
        int statusByte = 0;  // as the next serial poll reads it

        friend bool operator==(const ModuleState&, const ModuleState&) = default;
    };
    // The modules on the bench (those left out are not), in address order.
    std::vector<ModuleState> moduleStates() const;
    // Told after each call and each change of the operator's, from the thread that made it, the
    // bench unlocked; it must not call the bench but for its state.
    void setChangeObserver(std::function<void()> observer);

    // The instruments' state; nullptr when the instrument is absent.
    const Zaq415* zaq() const { return zaq_; }
    const Xdp926* xdp() const { return xdp_; }

protected:
    bool perform(CallRecord& record) override;

private:
    static constexpr int kBoard = 0;
    using Lock = std::unique_lock<std::mutex>;
    using Place = std::pair<int, int>;  // primary and secondary address

    // The call's own answer, when no fault strikes it.
    void answer(CallRecord& record, Lock& lock);
    void answerBoardCall(CallRecord& record);
    void answer4882(CallRecord& record, Lock& lock);
    void withLiveStatus(CallRecord& record);

    // The traditional calls, on a descriptor already checked.
    CallStatus openDevice(int boardIndex, int pad, int sad, int tmo, int eot, int eos,
                          int& descriptor);
    CallStatus find(const std::string& name, int& descriptor);
    CallStatus configure(int ud, int option, int value);
    CallStatus ask(int ud, int option, long& value);
    CallStatus setOnline(int ud, int online);
    CallStatus write(int ud, std::string_view bytes, long count, Lock& lock);
    CallStatus read(int ud, long count, std::string& delivered, Lock& lock);
    CallStatus command(int ud, std::string_view bytes, long count);
    CallStatus findListener(int ud, int pad, int sad, long& listener);
    CallStatus serialPoll(int ud, long& statusByte, Lock& lock);
    CallStatus waitFor(int ud, int mask, Lock& lock);
    CallStatus stop(int ud);
    CallStatus readToFile(int ud, const std::string& path, Lock& lock);
    CallStatus writeFromFile(int ud, const std::string& path, Lock& lock);

    // The 488.2 layer: the same bus, addressed by 488.2 addresses.
    CallStatus send(const std::vector<Place>& listeners, std::string_view bytes, int eotMode,
                    Lock& lock);
    CallStatus receive(Place talker, long count, int termination, std::string& delivered,
                       Lock& lock);
    CallStatus pollPlace(Place place, long& statusByte, Lock& lock);
    // Serial-polls the device at `place`: true with its status byte, false when none is there
    // (after the timeout of `timeoutCode`, waited as ud's).
    bool poll(Place place, int ud, int timeoutCode, long& statusByte, Lock& lock);

    // The bus: command bytes with ATN asserted, data from the controller to the listeners, and
    // data from the talker to the controller.
    void sendCommand(unsigned char byte);
    void addressFor(Place listener);
    void addressTalker(Place talker);
    // Unlistens everyone, then addresses the board to talk to these listeners, or to listen to
    // this talker.
    void boardTalksTo(const std::vector<Place>& listeners);
    void boardListensTo(Place talker);
    bool sendData(std::string_view bytes, bool eoiAtEnd, int eos);
    // Reads from the addressed talker, waiting (and letting other calls run) until it talks, the
    // timeout of `timeoutCode` ends, or ibstop is called on ud.
    CallStatus readFromTalker(int ud, int timeoutCode, long count, std::optional<int> eos,
                              std::string& delivered, Lock& lock);
    // Waits until `ready` holds, the timeout of `timeoutCode` ends (at once outside real time;
    // never for code 0), or ibstop or ibonl ends the call waiting on ud.
    enum class Waited { ready, timedOut, stopped };
    template <typename Ready>
    Waited waitUntil(int ud, int timeoutCode, Lock& lock, Ready ready);

    // The settings of ud (the board or an open device); nullptr when ud is not open.
    DescriptorSettings* settingsFor(int ud);
    // The device on the bus at that place; nullptr when none is there or it is off the bus.
    BusDevice* deviceAt(Place place);
    // The device at a primary address, on the bus or not; nullptr when none is there.
    BusDevice* deviceAtAddress(int address);
    // The module of the device at the address, for a change of its input lines.
    Steered steerModule(int address, Module*& module);
    // The device that a device descriptor addresses; nullptr when none is at its address.
    BusDevice* deviceFor(int ud);
    bool serviceRequested() const;
    // A successful call: CMPL, and on the board the controller's state: CIC, ATN, TACS/LACS,
    // SRQI while a device requests service, REM and LOK never (the board is the controller).
    CallStatus done(int ud, long count = 0) const;
    void spend(std::chrono::microseconds busTime) const;
    // After a device's transfer the controller asserts ATN again and is no longer addressed
    // itself, as it was before the call.
    void takeControlBack();
    // SPD, UNT and UNL: the poll's addressing undone.
    void endSerialPoll();
    void resetBoard();

    // Makes an operator's change under the lock; when it is made, wakes the waiting calls and
    // tells the change observer.
    template <typename Change>
    Steered steer(Change change);
    // Tells the change observer, with the bench unlocked.
    void tellChange();

    BenchOptions options_;
    mutable std::mutex mutex_;
    std::mutex observerMutex_;
    std::function<void()> changeObserver_;
    std::condition_variable changed_;  // a device talks, requests service, or a call is stopped
    FaultPlan faults_;
    std::map<int, BusDevice> devices_;  // by primary address
    const Zaq415* zaq_ = nullptr;
    const Xdp926* xdp_ = nullptr;
    DescriptorSettings board_;
    DescriptorTable descriptors_;
    std::map<int, DescriptorSettings> opened_;  // each device descriptor's settings as opened
    std::map<int, int> waiting_;                // descriptor -> how many of its calls wait
    std::set<int> stopped_;                     // descriptors whose waiting calls are to end

    // The bus lines and the interface functions the commands set.
    bool controllerInCharge_ = false;
    bool attention_ = false;
    bool remoteEnable_ = true;
    std::set<Place> listeners_;
    std::optional<Place> talker_;
    std::optional<int> lastPrimary_;  // the primary address a secondary address byte follows
    bool lastPrimaryTalks_ = false;
    bool boardListens_ = false;
    bool boardTalks_ = false;
};

}  // namespace sim
