#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "gpib/shared_library.h"

namespace gpib {

// The drivers' calling convention: stdcall in 32-bit Windows libraries; elsewhere (64-bit Windows
// included) there is only the platform's C convention.
#if defined(_WIN32) && !defined(_WIN64)
#define GPIB_CALL __stdcall
#else
#define GPIB_CALL
#endif

// The count of bytes of a transfer. 64-bit Windows libraries may take it as a 64-bit size_t; one
// that takes a 32-bit long reads the low half of the same register, so size_t serves both there.
#if defined(_WIN64)
using ByteCount = std::size_t;
#else
using ByteCount = long;
#endif

// The C entry points of an NI-488.2-compatible driver library that the panel calls.
struct DriverEntries {
    int(GPIB_CALL* ibdev)(int boardIndex, int pad, int sad, int tmo, int eot, int eos) = nullptr;
    int(GPIB_CALL* ibconfig)(int ud, int option, int value) = nullptr;
    int(GPIB_CALL* ibsic)(int ud) = nullptr;
    int(GPIB_CALL* ibonl)(int ud, int online) = nullptr;
    int(GPIB_CALL* ibwrt)(int ud, const void* buffer, ByteCount count) = nullptr;
    int(GPIB_CALL* ibrd)(int ud, void* buffer, ByteCount count) = nullptr;
    int(GPIB_CALL* threadIbsta)() = nullptr;
    int(GPIB_CALL* threadIberr)() = nullptr;

    // Optional: where a library lacks them, ibconfig with cfg::EOS and cfg::TMO does the same.
    int(GPIB_CALL* ibeos)(int ud, int eos) = nullptr;
    int(GPIB_CALL* ibtmo)(int ud, int tmo) = nullptr;

    // Optional, and nothing stands in for it: whether a listener answers at an address.
    int(GPIB_CALL* ibln)(int ud, int pad, int sad, short* listener) = nullptr;

    // One of the two is set: the long count where the library has it, else the int one.
    long(GPIB_CALL* threadIbcntl)() = nullptr;
    int(GPIB_CALL* threadIbcnt)() = nullptr;
};

struct EntryResolution {
    std::optional<DriverEntries> entries;  // set when every entry point the panel needs was found
    std::vector<std::string> missing;      // otherwise the symbols that were not found
};

EntryResolution resolveDriverEntries(const SharedLibrary& library);

}  // namespace gpib
