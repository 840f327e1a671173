/*
 * Answers the two queries itself and hands other messages to execute(), whose false sets the
 * command-error bit until the register is next queried.
 */
#include "sim/module.h"

namespace sim {

std::optional<std::string> Module::receive(std::string_view message) {
    if (message == ":STAT:EXT:COND?") {
        std::string reply = std::to_string(status_);
        status_ &= ~kCommandError;
        return reply;
    }
    if (message == ":INPUT? BYTE0") return "IN" + std::to_string(inputPort());
    if (!execute(message)) status_ |= kCommandError;
    return std::nullopt;
}

}  // namespace sim
