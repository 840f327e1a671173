/*
 * Turns a timeout in milliseconds into a driver code and sets it for one address. GpSetTimeout
 * rounds and checks the value, then stores it in the address's record before GpApplyTimeout, which
 * reads the timeout from there. The record keeps the milliseconds, even if the driver call then
 * fails.
 */
#include <cmath>
#include <limits>

#include "bus/mgpni.h"

namespace bus {

namespace {

struct TimeoutRow {
    int32_t atMostMs;
    int16_t code;
};

// The driver's timeout codes; the first row whose bound the timeout does not exceed applies.
constexpr TimeoutRow kTimeoutRows[] = {
    {0, 0},     {1, 5},     {3, 6},      {10, 7},     {30, 8},      {100, 9},     {300, 10},
    {1000, 11}, {3000, 12}, {10000, 13}, {30000, 14}, {100000, 15}, {300000, 16}, {1000000, 17},
};
constexpr int16_t kNoTimeout = 0;

}  // namespace

int16_t MGPNI::GpTimeoutCode(int32_t timeoutMs) {
    // The rows must stay ascending: 50 passes the 30 bound and takes the 100 row, code 9.
    for (const auto& row : kTimeoutRows) {
        if (timeoutMs <= row.atMostMs) {
            return row.code;
        }
    }
    return kNoTimeout;
}

uint16_t MGPNI::GpSetTimeout(int16_t address, double value) {
    if (!isTableAddress(address) || !std::isfinite(value)) {
        return rejectArgument();
    }
    // The default rounding mode takes a half to the even neighbour.
    const double rounded = std::nearbyint(value);
    using Limits = std::numeric_limits<int16_t>;
    // Checked before the cast, which is undefined out of range: 32767.5 rounds to 32768 and is
    // refused.
    if (rounded < Limits::min() || rounded > Limits::max()) {
        return rejectArgument();
    }
    const auto timeoutMs = static_cast<int16_t>(rounded);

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
