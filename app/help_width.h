#pragma once

#include <cstddef>
#include <optional>

// The columns --help is wrapped to: COLUMNS when it holds a positive number, else the width of
// the terminal standard output leads to, else (a file, a pipe) 80.
std::size_t helpWidth();

// The width of the terminal standard output leads to; nullopt when it leads to none. One file per
// system.
std::optional<std::size_t> terminalColumns();
