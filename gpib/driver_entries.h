#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "gpib/call_record.h"
#include "gpib/calls.h"
#include "gpib/shared_library.h"

namespace gpib {

// The C signature of each call's entry point in an NI-488.2-compatible driver library.
template <Call>
struct EntryPoint;
#define GPIB_ENTRY_POINT(name, result, scope, parameters)             \
    template <>                                                       \
    struct EntryPoint<Call::name> {                                   \
        using Type = GPIB_RESULT_TYPE(result)(GPIB_CALL*)(            \
            GPIB_EACH_PARAMETER(GPIB_DECLARE_PARAMETER, parameters)); \
    };
GPIB_CALL_LIST(GPIB_ENTRY_POINT)
#undef GPIB_ENTRY_POINT

// The entry points found in a library: one per call of kCalls (nullptr where the library lacks
// it, which only a call that is not required may), and the calling thread's status.
struct DriverEntries {
    std::array<void*, kCallCount> calls{};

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

// Calls `entry`, the entry point of the record's call, with the record's arguments, and fills in
// what it returned, stored and delivered (the status is the caller's to read).
void callEntry(void* entry, CallRecord& record);

}  // namespace gpib
