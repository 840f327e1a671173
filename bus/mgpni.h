#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "gpib/driver.h"
#include "gpib/press_timeout.h"

namespace bus {

// One GPIB device as the layer knows it; the board's own entry uses the same record.
struct GpDeviceRecord {
    int16_t PrimaryAddr = 0;  // 0..30; -1 marks a table entry that is not in use
    int16_t SecondaryAddr = 0;
    int16_t ReadEos1 = 0;
    int16_t ReadEos2 = 0;  // 0: the read delimiter has one character
    int16_t WriteEos1 = 0;
    int16_t WriteEos2 = 0;
    int16_t Eot = 0;
    int32_t TimeoutMs = 0;
    int16_t Descriptor = 0;  // low 16 bits of what ibdev returned

    bool operator==(const GpDeviceRecord&) const = default;
};

struct GpStatus {
    uint16_t Status = 0;  // bit pattern of ibsta
    int16_t Error = 0;    // iberr

    bool operator==(const GpStatus&) const = default;
};

// The board the layer works on, also the descriptor of its board-level calls, and the PC's own
// primary address on it.
constexpr int kBoard = 0;
constexpr int16_t kPcAddress = 0;
constexpr int kDeviceCount = gpib::kHighestAddress + 1;  // one entry per primary address
constexpr uint16_t kFailMask = 0xC000;                   // ERR or TIMO: the operation failed
constexpr int kToolReadRoom = 4096;                      // the most bytes a tool's read takes
using gpib::kPressTimeoutMs;                             // the timeout a press sets for its target

// The bus access layer: the only code that calls the GPIB driver. One instance lives for the run.
// Operations return the status word (the 16-bit ibsta of their last driver call) and never throw.
class MGPNI {
public:
    explicit MGPNI(gpib::Driver& driver) : driver_(driver) {}

    std::array<GpDeviceRecord, kDeviceCount> GpDevices{};
    GpDeviceRecord GpHostEntry{};
    GpStatus GpLastStatus{};
    int16_t GpOpened = 0;

    static int16_t GpTimeoutCode(int32_t timeoutMs);

    // addressList is read up to its first negative element, 31 elements, or its end.
    uint16_t GpInit(int16_t boardAddress, std::span<const int16_t> addressList);
    uint16_t GpCloseAll();
    uint16_t GpSetTimeout(int16_t address, double value);
    uint16_t GpInterfaceClear();

    void GpOpenDevice(GpDeviceRecord& entry);
    void GpSetReadEos(GpDeviceRecord& entry);
    void GpApplyTimeout(GpDeviceRecord& entry);

    uint16_t GpWrite(int16_t address, std::string_view command);
    // buffer.size() is the room for the reply; count: 0 = the buffer's length, out = bytes
    // received.
    uint16_t GpRead(int16_t address, std::string& buffer, int32_t& count);

    std::string GpStatusText() const;

    // The tools' operations, on drivers that have the optional call each needs: nullopt, with no
    // driver call and the status left as it was, when the driver lacks it.
    // Whether a listener answers at a primary address (secondary address 0), asked on board 0.
    std::optional<uint16_t> GpFindListener(int16_t address, bool& listening);
    // Serial-polls the device of a table entry; statusByte gets the byte it answered.
    std::optional<uint16_t> GpSerialPoll(int16_t address, uint8_t& statusByte);
    // Sends device clear to the device of a table entry.
    std::optional<uint16_t> GpDeviceClear(int16_t address);
    // Waits on board 0 for a service request (SRQI) at most timeoutMs, set as the board's
    // timeout first; TIMO when none came.
    std::optional<uint16_t> GpWaitServiceRequest(int32_t timeoutMs);

private:
    // Reads the driver's (ibsta, iberr, ibcntl) into the layer's copy; called right after every
    // driver call, with that call's result, which it passes back.
    int keepStatus(int callResult);
    // The same after an optional call, which a driver without it did not make.
    std::optional<uint16_t> keepOptionalStatus(std::optional<int> callResult);
    // GpLastStatus = the copy's (ibsta, iberr).
    void copyStatus();
    // Refuses an argument that would reach memory or the driver out of range, without a driver
    // call: the copy becomes (ERR, EARG, 0) and is copied; returns ERR.
    uint16_t rejectArgument();
    static bool isTableAddress(int address);

    gpib::Driver& driver_;
    uint16_t driverStatus_ = 0;  // low 16 bits of ibsta after the last driver call
    int16_t driverError_ = 0;    // iberr after the last driver call
    long driverCount_ = 0;       // ibcntl after the last driver call
};

}  // namespace bus
