#pragma once

#include <cstdint>
#include <string>

namespace bus {

// A number as the status texts write it in hexadecimal: "&H", then upper-case digits without
// leading zeros ("&H50", "&H0").
std::string hexText(uint16_t value);

}  // namespace bus
