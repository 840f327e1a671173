#pragma once

#include <string>
#include <string_view>

#include "sim/bench_options.h"

namespace sim {

// The CALL and the CODE of a fault's CALL=CODE (any "#N" already taken off the call) into
// `fault`: the call by its name, the code an iberr's name or TIMO. A refusal naming the bad word
// as given to `option`; empty when both are good.
std::string readFaultWords(std::string_view option, std::string_view call, std::string_view code,
                           Fault& fault);

}  // namespace sim
