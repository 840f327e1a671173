#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "bus/cycle.h"
#include "bus/mgpni.h"
#include "instruments/reads.h"

// The driver calls of one press of the ZAQ-415's status read at address 1, through the bus
// layer's cycle, as the panel makes them, with nobody told of its steps.
inline void readZaqStatus(bus::MGPNI& gp) {
    struct Unobserved final : bus::CycleObserver {
        void stepStarts(const bus::CycleStep&) override {}
        bool stepEnded(const bus::CycleStep&, std::optional<uint16_t> status) override {
            return bus::stepSucceeded(status);
        }
    } unobserved;
    constexpr int16_t kAddress = 1;
    bus::BusCycle cycle(gp, unobserved);
    std::string reply;
    if (cycle.openTarget(kAddress) &&
        cycle.write(instruments::queryFor(instruments::Quantity::Status).text))
        cycle.read(instruments::kReplyRoom, reply);
    cycle.close();
}
