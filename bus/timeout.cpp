/*
 * Sets timeouts: a value in milliseconds is checked, rounded, stored in the entry for its address
 * and sent to the driver as a timeout code.
 */
#include <chrono>
#include <cmath>
#include <limits>

#include "bus/mgpni.h"
#include "gpib/timeout_codes.h"

namespace bus {

int16_t MGPNI::GpTimeoutCode(int32_t timeoutMs) {
    return static_cast<int16_t>(gpib::timeoutCode(std::chrono::milliseconds(timeoutMs)));
}

uint16_t MGPNI::GpSetTimeout(int16_t address, double value) {
    // NaN has to be caught here, since it would pass both range comparisons below.
    if (!isTableAddress(address) || !std::isfinite(value)) {
        return rejectArgument();
    }
    // The default rounding mode takes a half to the even neighbour.
    const double rounded = std::nearbyint(value);
    using Limits = std::numeric_limits<int16_t>;
    // The range is tested after rounding: 32767.4 becomes 32767 and is taken, 32767.5 becomes
    // 32768 and is refused.
    if (rounded < Limits::min() || rounded > Limits::max()) {
        return rejectArgument();
    }
    const auto timeoutMs = static_cast<int16_t>(rounded);

    // The board's entry wins when its address matches, even if the table has an entry for the same
    // address.
    GpDeviceRecord& entry = address == GpHostEntry.PrimaryAddr
                                ? GpHostEntry
                                : GpDevices[static_cast<std::size_t>(address)];
    entry.TimeoutMs = timeoutMs;
    GpApplyTimeout(entry);
    copyStatus();
    return driverStatus_;
}

void MGPNI::GpApplyTimeout(GpDeviceRecord& entry) {
    keepStatus(driver_.ibtmo(entry.Descriptor, GpTimeoutCode(entry.TimeoutMs)));
}

}  // namespace bus
