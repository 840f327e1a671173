#pragma once

#include <string_view>

#include "sim/module.h"

namespace sim {

// The XDP-926 digital I/O module. Its input port is wired to its outputs (a loopback bench), so
// the input port reads the output byte unless its lines are set from outside.
//   :OUT BYTE0,0,<0..255>   sets the whole output byte
//   :OUT LDk,0,<0|1>        k 1..8: switches output line k, which is bit k-1 of the byte
class Xdp926 final : public Module {
public:
    int outputByte() const { return outputByte_; }
    bool inputsWiredToOutputs() const override { return true; }

protected:
    bool execute(std::string_view command) override;
    int wiredInput() const override { return outputByte_; }

private:
    bool setLine(std::string_view arguments);

    int outputByte_ = 0;
};

}  // namespace sim
