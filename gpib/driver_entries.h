#pragma once

#include <optional>
#include <string>
#include <vector>

#include "gpib/shared_library.h"

namespace gpib {

// The C entry points of an NI-488.2-compatible driver library that the panel calls.
struct DriverEntries {
    int (*ibdev)(int boardIndex, int pad, int sad, int tmo, int eot, int eos) = nullptr;
    int (*ibconfig)(int ud, int option, int value) = nullptr;
    int (*ibsic)(int ud) = nullptr;
    int (*ibonl)(int ud, int online) = nullptr;
    int (*ibwrt)(int ud, const void* buffer, long count) = nullptr;
    int (*ibrd)(int ud, void* buffer, long count) = nullptr;
    int (*threadIbsta)() = nullptr;
    int (*threadIberr)() = nullptr;

    // Optional: where a library lacks them, ibconfig with cfg::EOS and cfg::TMO does the same.
    int (*ibeos)(int ud, int eos) = nullptr;
    int (*ibtmo)(int ud, int tmo) = nullptr;

    // One of the two is set: the long count where the library has it, else the int one.
    long (*threadIbcntl)() = nullptr;
    int (*threadIbcnt)() = nullptr;
};

struct EntryResolution {
    std::optional<DriverEntries> entries;  // set when every entry point the panel needs was found
    std::vector<std::string> missing;      // otherwise the symbols that were not found
};

EntryResolution resolveDriverEntries(const SharedLibrary& library);

}  // namespace gpib
