#pragma once

#include <chrono>
#include <map>
#include <mutex>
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

// A simulated GPIB bench behind the driver boundary: board 0 (descriptor 0), the device
// descriptors that ibdev opens, and the devices on the bus. Safe to call from several threads.
//
// Serial poll, device clear and service requests follow IEEE 488.2's status-byte layout as the
// bench's own model: a device's status byte has MAV (bit 4) while a reply is queued and RQS
// (bit 6) while it requests service, which the poll that reads it clears; device clear discards
// the queued reply; board 0 reports SRQI while any device requests service.
class Bench : public gpib::RecordedDriver {
public:
    // std::invalid_argument when two devices are placed at one address, or a service request is
    // planned where no device is.
    explicit Bench(BenchOptions options);

    // Device descriptors opened by ibdev and not yet taken offline, in ascending order.
    std::vector<int> onlineDescriptors() const;

    // The instruments' state; nullptr when the instrument is absent.
    const Zaq415* zaq() const { return zaq_; }
    const Xdp926* xdp() const { return xdp_; }

protected:
    bool perform(CallRecord& record) override;

private:
    static constexpr int kBoard = 0;

    // The call's own answer, when no fault strikes it.
    void answer(CallRecord& record);

    CallStatus openDevice(int boardIndex, int pad, int sad, int tmo, int eos, int& descriptor);
    CallStatus setEos(int ud, int eos);
    CallStatus setTimeout(int ud, int tmo);
    CallStatus configure(int ud, int option, int value);
    CallStatus clearInterface(int ud);
    CallStatus setOnline(int ud, int online);
    CallStatus write(int ud, const std::string& bytes, long count);
    CallStatus read(int ud, long count, std::string& delivered);
    CallStatus findListener(int ud, int pad, int sad, long& listener);
    CallStatus serialPoll(int ud, long& statusByte);
    CallStatus clearDevice(int ud);
    CallStatus waitFor(int ud, int mask);

    // The settings of ud (the board or an open device); nullptr when ud is not open.
    DescriptorSettings* settingsFor(int ud);
    // The device that ud addresses; nullptr for the board or when no device is at its address.
    BusDevice* deviceFor(int ud);
    bool serviceRequested() const;
    // A successful call on the board reports CIC and ATN once interface clear has been sent, and
    // SRQI while a device requests service.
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
};

}  // namespace sim
