/*
 * Brings the board and the listed devices online and takes them offline again. GpInit closes what
 * an earlier call opened, refills the table and opens the entries through GpOpenDevice, which also
 * sets the read delimiter. Driver results pass through keepStatus into driverStatus_, which the
 * checks here read, and copyStatus then publishes them in GpLastStatus. GpDevices is indexed by
 * primary address, and an entry's Descriptor is what later driver calls for that device use.
 */
#include "bus/mgpni.h"

#include <algorithm>

namespace bus {

namespace {

constexpr uint16_t kErrBit = static_cast<uint16_t>(gpib::sta::ERR);

// The address list ends at its first negative element, after 31 elements, or at its end.
std::span<const int16_t> listedAddresses(std::span<const int16_t> addressList) {
    // first() must not be asked for more elements than the span has, hence the min. A list of {5,
    // 7, -1, 9} comes out as {5, 7}.
    const auto limited = addressList.first(std::min<std::size_t>(addressList.size(), kDeviceCount));
    const auto end = std::find_if(limited.begin(), limited.end(), [](int16_t a) { return a < 0; });
    return limited.first(static_cast<std::size_t>(end - limited.begin()));
}

void fillDefaults(GpDeviceRecord& entry, int16_t primaryAddr) {
    entry.PrimaryAddr = primaryAddr;
    entry.SecondaryAddr = 0;
    entry.ReadEos1 = 13;
    entry.ReadEos2 = 10;
    entry.WriteEos1 = 13;
    entry.WriteEos2 = 10;
    entry.Eot = 1;
    entry.TimeoutMs = 1000;
}

}  // namespace

uint16_t MGPNI::GpInit(int16_t boardAddress, std::span<const int16_t> addressList) {
    const auto addresses = listedAddresses(addressList);
    // Checked before anything is closed, so a refused list leaves the open devices and the table
    // as they were.
    if (!std::all_of(addresses.begin(), addresses.end(), isTableAddress)) {
        return rejectArgument();
    }

    GpCloseAll();
    if ((GpLastStatus.Status & kFailMask) != 0) {
        return GpLastStatus.Status;
    }
    // Set before the first open, so that a GpCloseAll after a failure partway makes its ibonl
    // calls instead of returning early.
    GpOpened = 1;

    fillDefaults(GpHostEntry, boardAddress);
    for (auto& entry : GpDevices) {
        entry.PrimaryAddr = -1;
    }
    // An address listed twice fills the same entry twice and is opened once. Devices are opened in
    // address order, not list order.
    for (const int16_t address : addresses) {
        fillDefaults(GpDevices[static_cast<std::size_t>(address)], address);
    }

    GpOpenDevice(GpHostEntry);
    if ((driverStatus_ & kErrBit) != 0) {
        return driverStatus_;
    }
    keepStatus(driver_.ibconfig(kBoard, gpib::cfg::AUTOPOLL, 0));
    keepStatus(driver_.ibconfig(kBoard, gpib::cfg::EOSrd, 1));
    keepStatus(driver_.ibconfig(kBoard, gpib::cfg::EOSwrt, 1));

    for (auto& entry : GpDevices) {
        if (entry.PrimaryAddr < 0) {
            continue;
        }
        GpOpenDevice(entry);
        copyStatus();
        if ((driverStatus_ & kErrBit) != 0) {
            return driverStatus_;
        }
        keepStatus(driver_.ibconfig(entry.Descriptor, gpib::cfg::READDR, 1));
        copyStatus();
        if ((driverStatus_ & kErrBit) != 0) {
            return driverStatus_;
        }
    }
    // With no device listed, this publishes the status of the last board ibconfig, which has not
    // been copied yet.
    copyStatus();
    return driverStatus_;
}

uint16_t MGPNI::GpCloseAll() {
    if (GpOpened != 1) {
        GpLastStatus = {0, 0};
        return 0;
    }
    // Cleared before the ibonl calls, so if one fails, the next GpCloseAll makes no driver call
    // and returns 0, and a new GpInit can get past it.
    GpOpened = 0;

    keepStatus(driver_.ibonl(GpHostEntry.Descriptor, 0));
    copyStatus();
    if ((driverStatus_ & kFailMask) != 0) {
        return driverStatus_;
    }
    for (const auto& entry : GpDevices) {
        if (entry.PrimaryAddr == -1) {
            continue;
        }
        keepStatus(driver_.ibonl(entry.Descriptor, 0));
        copyStatus();
        if ((driverStatus_ & kFailMask) != 0) {
            return driverStatus_;
        }
    }
    return GpLastStatus.Status;
}

uint16_t MGPNI::GpInterfaceClear() {
    keepStatus(driver_.ibsic(kBoard));
    copyStatus();
    return driverStatus_;
}

void MGPNI::GpOpenDevice(GpDeviceRecord& entry) {
    const int descriptor = keepStatus(driver_.ibdev(kBoard, entry.PrimaryAddr, entry.SecondaryAddr,
                                                    GpTimeoutCode(entry.TimeoutMs), entry.Eot,
                                                    entry.WriteEos1 + gpib::XEOS));
    // Only the low 16 bits are kept, read as signed, so -1 stays -1.
    entry.Descriptor = static_cast<int16_t>(descriptor);
    // Returning here keeps ibdev's error; an ibeos call would replace it in driverStatus_, where
    // GpInit looks for it.
    if ((driverStatus_ & kErrBit) != 0) {
        copyStatus();
        return;
    }
    GpSetReadEos(entry);
    copyStatus();
}

void MGPNI::GpSetReadEos(GpDeviceRecord& entry) {
    // The driver ends a read on one character: the delimiter's last one.
    int eos = 0;
    // With the defaults 13 and 10 a read ends on 10; with ReadEos2 at 0 it ends on 13. When both
    // are 0, eos stays 0 and no character ends a read.
    if (entry.ReadEos2 != 0) {
        eos = entry.ReadEos2 + gpib::REOS;
    } else if (entry.ReadEos1 != 0) {
        eos = entry.ReadEos1 + gpib::REOS;
    }
    keepStatus(driver_.ibeos(entry.Descriptor, eos));
}

}  // namespace bus
