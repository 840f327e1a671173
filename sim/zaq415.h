#pragma once

#include <array>
#include <string_view>

#include "sim/module.h"

namespace sim {

// The ZAQ-415 two-channel analog output module. Each channel has an output range and an output
// voltage in millivolts that must lie inside it. Nothing is wired to its input port on this bench:
// it reads 0 unless its lines are set from outside.
//   :CONF:OUT CHn,<range>,V11   n 0 or 1; range P10 P05 B10 B05 N10 N05
//   :OUT CHn,<millivolts>       optional '-', digits, optional '.' and digits
class Zaq415 final : public Module {
public:
    static constexpr int kChannels = 2;

    // Both take a channel number 0 or 1 (std::out_of_range otherwise).
    std::string_view rangeCode(int channel) const;
    double outputMillivolts(int channel) const;

protected:
    bool execute(std::string_view command) override;
    int wiredInput() const override { return 0; }

private:
    struct Channel {
        std::size_t range = 0;  // index into the table of ranges; P10 at power-on
        double millivolts = 0.0;
    };

    bool configure(std::string_view arguments);
    bool output(std::string_view arguments);

    std::array<Channel, kChannels> channels_{};
};

}  // namespace sim
