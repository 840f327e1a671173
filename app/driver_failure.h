#pragma once

#include <string>

// Shows why the GPIB driver library could not be loaded, and how to try the panel without a board,
// then ends the program with status 1 once the event loop regains control.
void reportDriverFailure(const std::string& message);
