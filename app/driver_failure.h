#pragma once

#include <string>
#include <string_view>

#include "gpib/load_report.h"

namespace gpib {
class LibraryDriver;
}
class ZAQ415XDP926;

// What this system's operator is told to do when no driver library loads, in the window's language
// and in English. Each system has its own file with it.
struct DriverAdvice {
    std::string_view japanese;
    std::string_view english;
};
DriverAdvice driverAdvice();

// The message when no driver library loads: in Japanese first, then in English with every library
// tried and the reason each was passed over, then how to try the panel without a board.
std::string driverFailureText(const gpib::LoadReport& report);

// After each press of the window: when the driver found no library, shows that message over the
// window (which by then shows the press's log, with the busy cursor gone), writes it on standard
// error too, and ends the program with status 1 once the event loop regains control.
void presentDriverFailureAfterPresses(ZAQ415XDP926& window, const gpib::LibraryDriver& driver);
