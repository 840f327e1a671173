#pragma once

#include <cstdint>
#include <optional>

#include "instruments/reads.h"

class ConnectionCycle;

// A status or input-port read in the cycle, once its DevOpen has run: the query written, the reply
// read and shown, each step logged through the cycle, then DevClose. Returns the number read, or
// nullopt when DevOpen or a step failed or the reply held no number: the log then says why, and
// the bus stays online.
std::optional<int32_t> readByte(ConnectionCycle& cycle, instruments::Quantity quantity);
