#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "gpib/calls.h"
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

// The C signature of each call's entry point in an NI-488.2-compatible driver library.
template <Call>
struct EntryPoint;
template <>
struct EntryPoint<Call::ibdev> {
    using Type = int(GPIB_CALL*)(int boardIndex, int pad, int sad, int tmo, int eot, int eos);
};
template <>
struct EntryPoint<Call::ibeos> {
    using Type = int(GPIB_CALL*)(int ud, int eos);
};
template <>
struct EntryPoint<Call::ibtmo> {
    using Type = int(GPIB_CALL*)(int ud, int tmo);
};
template <>
struct EntryPoint<Call::ibconfig> {
    using Type = int(GPIB_CALL*)(int ud, int option, int value);
};
template <>
struct EntryPoint<Call::ibsic> {
    using Type = int(GPIB_CALL*)(int ud);
};
template <>
struct EntryPoint<Call::ibonl> {
    using Type = int(GPIB_CALL*)(int ud, int online);
};
template <>
struct EntryPoint<Call::ibwrt> {
    using Type = int(GPIB_CALL*)(int ud, const void* buffer, ByteCount count);
};
template <>
struct EntryPoint<Call::ibrd> {
    using Type = int(GPIB_CALL*)(int ud, void* buffer, ByteCount count);
};
template <>
struct EntryPoint<Call::ibln> {
    using Type = int(GPIB_CALL*)(int ud, int pad, int sad, short* listener);
};
template <>
struct EntryPoint<Call::ibrsp> {
    using Type = int(GPIB_CALL*)(int ud, char* statusByte);
};
template <>
struct EntryPoint<Call::ibclr> {
    using Type = int(GPIB_CALL*)(int ud);
};
template <>
struct EntryPoint<Call::ibwait> {
    using Type = int(GPIB_CALL*)(int ud, int mask);
};

// The entry points found in a library: one per call of kCalls (nullptr where the library lacks
// it, which only a call that is not required may), and the calling thread's status.
struct DriverEntries {
    std::array<void*, kCallCount> calls{};

    template <Call call>
    typename EntryPoint<call>::Type entry() const {
        return reinterpret_cast<typename EntryPoint<call>::Type>(
            calls[static_cast<std::size_t>(call)]);
    }

    int(GPIB_CALL* threadIbsta)() = nullptr;
    int(GPIB_CALL* threadIberr)() = nullptr;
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
