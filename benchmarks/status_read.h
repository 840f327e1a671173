#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "bus/mgpni.h"
#include "instruments/reads.h"

// The driver calls of one press of the ZAQ-415's status read at address 1, through the bus layer,
// as the panel makes them.
inline void readZaqStatus(bus::MGPNI& gp) {
    constexpr int16_t kAddress = 1;
    const std::array<int16_t, 4> list{kAddress, -1, 0, 0};
    gp.GpInit(0, list);
    gp.GpSetTimeout(kAddress, 3000);
    gp.GpInterfaceClear();
    gp.GpWrite(kAddress, instruments::queryFor(instruments::Quantity::Status).text);
    std::string buffer(instruments::kReplyRoom, ' ');
    int32_t count = instruments::kReplyRoom;
    gp.GpRead(kAddress, buffer, count);
    gp.GpCloseAll();
}
