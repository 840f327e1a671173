#pragma once

#include <cstdio>
#include <cstdlib>

// Stops the fuzz run with a message when an invariant does not hold, so libFuzzer keeps the input.
inline void check(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
}
