/*
 * Keeps the layer's own copy of the driver's status and publishes it in GpLastStatus, where an
 * argument refused here looks the same as a driver error.
 */
#include "bus/mgpni.h"

namespace bus {

int MGPNI::keepStatus(int callResult) {
    driverStatus_ = static_cast<uint16_t>(driver_.ibsta());
    driverError_ = static_cast<int16_t>(driver_.iberr());
    driverCount_ = driver_.ibcntl();
    return callResult;
}

void MGPNI::copyStatus() {
    GpLastStatus = {driverStatus_, driverError_};
}

uint16_t MGPNI::rejectArgument() {
    driverStatus_ = static_cast<uint16_t>(gpib::sta::ERR);
    driverError_ = static_cast<int16_t>(gpib::err::EARG);
    driverCount_ = 0;
    copyStatus();
    return driverStatus_;
}

bool MGPNI::isTableAddress(int address) {
    // Addresses 0 and 30 pass; -1 and 31 do not.
    return address >= 0 && address < kDeviceCount;
}

}  // namespace bus
