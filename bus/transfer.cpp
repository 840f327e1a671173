/*
 * Writes and reads message bytes through the descriptor held for an address, returning the status
 * afterwards.
 */
#include <algorithm>

#include "bus/mgpni.h"

namespace bus {

uint16_t MGPNI::GpWrite(int16_t address, std::string_view command) {
    if (!isTableAddress(address)) {
        return rejectArgument();
    }
    const auto& entry = GpDevices[static_cast<std::size_t>(address)];
    keepStatus(driver_.ibwrt(entry.Descriptor, command.data(), static_cast<long>(command.size())));
    copyStatus();
    return driverStatus_;
}

uint16_t MGPNI::GpRead(int16_t address, std::string& buffer, int32_t& count) {
    if (!isTableAddress(address) || count < 0) {
        return rejectArgument();
    }
    const auto& entry = GpDevices[static_cast<std::size_t>(address)];
    // The driver may write as many bytes as it is told: never more than the buffer holds.
    const long room = static_cast<long>(buffer.size());
    // A count of 0 asks for the whole buffer; with room for 100, 300 becomes 100.
    const long most = count == 0 ? room : std::min<long>(count, room);
    keepStatus(driver_.ibrd(entry.Descriptor, buffer.data(), most));
    // Clamped so that count never reaches past the buffer, which keeps its size: only the first
    // count bytes are the reply.
    count = static_cast<int32_t>(std::clamp<long>(driverCount_, 0, most));
    copyStatus();
    return driverStatus_;
}

}  // namespace bus
