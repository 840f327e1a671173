#pragma once

#include <string>
#include <string_view>

#include "sim/bench.h"

namespace sim {

// What a control line answers when the bench took it.
inline constexpr std::string_view kControlTaken = "ok";

// One line of the bench's operator, as a script sends it, carried out on the bench:
//   input ADDR VALUE      the module's input lines read VALUE, 0..255, no longer its wiring
//   follow ADDR           the XDP-926's input lines follow its outputs again
//   srq ADDR              the device requests service now
//   absent ADDR           the device is taken off the bus
//   present ADDR          and put back on it
//   fault next CALL=CODE  the next call of CALL fails with the iberr CODE (or TIMO), as --fault
// Words are separated by blanks; a line end (LF, CR LF) may follow. Answers kControlTaken, or a
// one-line refusal naming the bad word, the bench unchanged.
std::string applyControlLine(Bench& bench, std::string_view line);

}  // namespace sim
