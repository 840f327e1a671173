#pragma once

#include <cstddef>
#include <string>

#include "options/option_table.h"

namespace options {

// The lines of --help that list the program's options, from the table: each option with what it
// takes, its help text and an example, then how a value may be written; wrapped to `width`
// columns.
std::string optionsHelp(Program program, std::size_t width);

}  // namespace options
