#pragma once

#include <cstdint>
#include <string>

#include "bus/mgpni.h"

// The line of a step of the command-line tools whose call was made: its name, the status text,
// and whether it failed, `more` after a success ("  GpInit: <status text> done").
std::string stepLine(const bus::MGPNI& gp, const std::string& name, uint16_t status,
                     const std::string& more = {});
