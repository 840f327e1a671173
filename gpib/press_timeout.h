#pragma once

#include <cstdint>

namespace gpib {

// The timeout a press of the panel sets for its target, in milliseconds (the driver's T3s); the
// bus layer sets it, and a replay bounds a recorded call's duration by it.
constexpr std::int32_t kPressTimeoutMs = 3000;

}  // namespace gpib
