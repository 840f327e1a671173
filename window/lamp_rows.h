#pragma once

#include "instruments/reads.h"

// The number of a row's first lamp, the one showing bit 0: row r holds Picture2(8 r) to
// Picture2(8 r + 7).
constexpr int firstLamp(instruments::LampRow row) {
    return 8 * static_cast<int>(row);
}
