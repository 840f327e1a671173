#pragma once

#include <string>

namespace gpib {

// What the operator is told, after the list of libraries tried, when none of them loads: how to
// install a driver on this system. Each system has its own file with this and
// defaultLibraryNames().
std::string driverInstallAdvice();

}  // namespace gpib
