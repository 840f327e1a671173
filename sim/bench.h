#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "gpib/call_record.h"
#include "gpib/driver.h"
#include "gpib/driver_names.h"
#include "sim/bench_options.h"
#include "sim/bus_device.h"
#include "sim/descriptor_table.h"
#include "sim/fault_plan.h"
#include "sim/xdp926.h"
#include "sim/zaq415.h"

namespace sim {

using gpib::CallRecord;
using gpib::CallStatus;

// A simulated GPIB bench behind the driver boundary: board 0 (descriptor 0), the device
// descriptors that ibdev opens, and the devices on the bus. The status of each call is kept per
// thread and shared by every Bench of that thread, as a real driver keeps it. Safe to call from
// several threads.
class Bench : public gpib::Driver {
public:
    // std::invalid_argument when two devices are placed at one address.
    explicit Bench(BenchOptions options);

    // Every driver call's record goes to the observer as the call returns, with the bench locked
    // (the observer must not call the bench).
    void setCallObserver(std::function<void(const CallRecord& record)> observer);

    // Device descriptors opened by ibdev and not yet taken offline, in ascending order.
    std::vector<int> onlineDescriptors() const;

    // The instruments' state; nullptr when the instrument is absent.
    const Zaq415* zaq() const { return zaq_; }
    const Xdp926* xdp() const { return xdp_; }

    int ibdev(int boardIndex, int pad, int sad, int tmo, int eot, int eos) override;
    int ibeos(int ud, int eos) override;
    int ibtmo(int ud, int tmo) override;
    int ibconfig(int ud, int option, int value) override;
    int ibsic(int ud) override;
    int ibonl(int ud, int online) override;
    int ibwrt(int ud, const void* buffer, long count) override;
    int ibrd(int ud, void* buffer, long count) override;
    // A listener answers at an address where a device is, with no secondary address or any
    // (sad 0 or -1).
    std::optional<int> ibln(int ud, int pad, int sad, short* listener) override;

    int ibsta() const override;
    int iberr() const override;
    long ibcntl() const override;

private:
    static constexpr int kBoard = 0;

    // Runs a call's body unless a fault strikes it, adds the fault's TIMO, and stores the status
    // for the calling thread.
    CallStatus perform(gpib::Call call, const std::function<CallStatus()>& body);
    // Hands the call's record to the observer; returns the call's result.
    int report(CallRecord record);

    CallStatus openDevice(int boardIndex, int pad, int sad, int tmo, int eos, int& descriptor);
    CallStatus setEos(int ud, int eos);
    CallStatus setTimeout(int ud, int tmo);
    CallStatus configure(int ud, int option, int value);
    CallStatus clearInterface(int ud);
    CallStatus setOnline(int ud, int online);
    CallStatus write(int ud, const void* buffer, long count);
    CallStatus read(int ud, void* buffer, long count);
    CallStatus findListener(int ud, int pad, int sad, short* listener);

    // The settings of ud (the board or an open device); nullptr when ud is not open.
    DescriptorSettings* settingsFor(int ud);
    // The device that ud addresses; nullptr for the board or when no device is at its address.
    BusDevice* deviceFor(int ud);
    // A successful call on the board reports CIC and ATN once interface clear has been sent.
    CallStatus done(int ud, long count = 0) const;
    void spend(std::chrono::microseconds busTime) const;

    BenchOptions options_;
    mutable std::mutex mutex_;
    FaultPlan faults_;
    std::map<int, BusDevice> devices_;  // by primary address
    const Zaq415* zaq_ = nullptr;
    const Xdp926* xdp_ = nullptr;
    DescriptorSettings board_;
    DescriptorTable descriptors_;
    bool controllerInCharge_ = false;
    std::function<void(const CallRecord&)> callObserver_;
};

}  // namespace sim
