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
// ":INPUT? BYTE0" answers "IN" followed by the decimal value of the module's 8-bit input port:
// what is wired to it, until the bench's operator sets its lines.
class Module {
public:
    static constexpr int kCommandError = 0x01;

    virtual ~Module() = default;

    // Handles one whole message (line end already removed); returns the reply text of a query,
    // without its line end.
    std::optional<std::string> receive(std::string_view message);

    int statusRegister() const { return status_; }

    // The input port's lines as set from outside (0..255), kept until followWiring().
    void setInputLines(int lines) { setLines_ = lines; }
    // The input port reads what is wired to it again.
    void followWiring() { setLines_.reset(); }
    // Whether the module's outputs are wired to its input port, so that it can follow them.
    virtual bool inputsWiredToOutputs() const { return false; }
    bool inputsFollowWiring() const { return !setLines_; }
    int inputPort() const { return setLines_ ? *setLines_ : wiredInput(); }

protected:
    // Carries out a command; false when the module does not understand or accept it.
    virtual bool execute(std::string_view command) = 0;
    // What the input port reads from its wiring.
    virtual int wiredInput() const = 0;

private:
    int status_ = 0;
    std::optional<int> setLines_;
};

}  // namespace sim
