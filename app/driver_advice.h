#pragma once

#include "text/translatable.h"

// What this system's operator is told when no driver library loads. Each system has its own file
// with it.
struct DriverAdvice {
    text::Translatable install;    // what to install, in one sentence
    text::Translatable searched;   // where each library is looked for, and how to make it found
    text::Translatable simulated;  // how to start the panel on the simulated bench instead
};
DriverAdvice driverAdvice();
