#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sim {

// What both modules of the bench have in common: the status register and the two queries.
//
// Status register: bit 0 (value 1) is the command error. A message the module does not understand,
// or a value it does not accept, sets it; such a message has no other effect and queues no reply.
// ":STAT:EXT:COND?" answers the register as a decimal number and then clears the command-error bit.
// All other bits are always 0.
//
// ":INPUT? BYTE0" answers "IN" followed by the decimal value of the module's 8-bit input port.
class Module {
public:
    static constexpr int kCommandError = 0x01;

    virtual ~Module() = default;

    // Handles one whole message (line end already removed); returns the reply text of a query,
    // without its line end.
    std::optional<std::string> receive(std::string_view message);

    int statusRegister() const { return status_; }

protected:
    // Carries out a command; false when the module does not understand or accept it.
    virtual bool execute(std::string_view command) = 0;
    virtual int inputPort() const = 0;

private:
    int status_ = 0;
};

}  // namespace sim
