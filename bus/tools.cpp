/*
 * Implements the operations built on optional driver calls. Addresses are checked first, then the
 * driver's optional result goes through keepOptionalStatus, which passes on nullopt or keeps and
 * publishes the status. Output arguments are filled from local variables once the status is known.
 */
#include "bus/mgpni.h"

namespace bus {

std::optional<uint16_t> MGPNI::keepOptionalStatus(std::optional<int> callResult) {
    if (!callResult) return std::nullopt;
    keepStatus(*callResult);
    copyStatus();
    return driverStatus_;
}

std::optional<uint16_t> MGPNI::GpFindListener(int16_t address, bool& listening) {
    if (!isTableAddress(address)) return rejectArgument();
    short listener = 0;
    const std::optional<uint16_t> status =
        keepOptionalStatus(driver_.ibln(kBoard, address, 0, &listener));
    // The driver's answer counts only after a call that was made and succeeded; otherwise
    // listening becomes false. A refused address returns earlier and leaves it unchanged.
    listening = status && (*status & kFailMask) == 0 && listener != 0;
    return status;
}

std::optional<uint16_t> MGPNI::GpSerialPoll(int16_t address, uint8_t& statusByte) {
    if (!isTableAddress(address)) return rejectArgument();
    char answered = 0;
    const std::optional<uint16_t> status = keepOptionalStatus(
        driver_.ibrsp(GpDevices[static_cast<std::size_t>(address)].Descriptor, &answered));
    // char may be signed, so a byte of 0xC0 can arrive as -64; the cast turns it back into 192.
    if (status && (*status & kFailMask) == 0) statusByte = static_cast<uint8_t>(answered);
    return status;
}

std::optional<uint16_t> MGPNI::GpDeviceClear(int16_t address) {
    if (!isTableAddress(address)) return rejectArgument();
    return keepOptionalStatus(
        driver_.ibclr(GpDevices[static_cast<std::size_t>(address)].Descriptor));
}

std::optional<uint16_t> MGPNI::GpWaitServiceRequest(int32_t timeoutMs) {
    // The wait ends with board 0's own timeout, which is set for it first.
    keepStatus(driver_.ibtmo(kBoard, GpTimeoutCode(timeoutMs)));
    copyStatus();
    if ((driverStatus_ & kFailMask) != 0) return driverStatus_;
    // TIMO in the mask lets the wait end when the timeout runs out, rather than on a service
    // request alone.
    return keepOptionalStatus(driver_.ibwait(kBoard, gpib::sta::SRQI | gpib::sta::TIMO));
}

}  // namespace bus
