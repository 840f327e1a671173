#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace gpib {

// The driver calls of the boundary, in the order Driver declares them.
enum class Call {
    ibdev,
    ibeos,
    ibtmo,
    ibconfig,
    ibsic,
    ibonl,
    ibwrt,
    ibrd,
    ibln,
    ibrsp,
    ibclr,
    ibwait
};

// Which way a call's buffer carries bytes: handed to the driver, or delivered by it.
enum class Bytes { none, handed, delivered };

// What a library must have of a call: every one the panel's presses make, where ibconfig cannot
// stand in; the rest are the tools' and may be missing.
enum class Need { required, standIn, optional };

// One driver call as every part of the program describes it: its name, how many integers its record
// holds (the first `asked` are what the call is given, the rest what it stores in the caller's
// variables: ibln's listener flag, ibrsp's status byte), where its buffer stands among them, and
// what a library must have of it.
struct CallRow {
    Call call;
    std::string_view name;
    std::size_t integers;
    std::size_t asked;
    Bytes bytes;  // the buffer stands before the second integer
    Need need;
};

inline constexpr std::array<CallRow, 12> kCalls{{
    {Call::ibdev, "ibdev", 6, 6, Bytes::none, Need::required},
    {Call::ibeos, "ibeos", 2, 2, Bytes::none, Need::standIn},
    {Call::ibtmo, "ibtmo", 2, 2, Bytes::none, Need::standIn},
    {Call::ibconfig, "ibconfig", 3, 3, Bytes::none, Need::required},
    {Call::ibsic, "ibsic", 1, 1, Bytes::none, Need::required},
    {Call::ibonl, "ibonl", 2, 2, Bytes::none, Need::required},
    {Call::ibwrt, "ibwrt", 2, 2, Bytes::handed, Need::required},
    {Call::ibrd, "ibrd", 2, 2, Bytes::delivered, Need::required},
    {Call::ibln, "ibln", 4, 3, Bytes::none, Need::optional},
    {Call::ibrsp, "ibrsp", 2, 1, Bytes::none, Need::optional},
    {Call::ibclr, "ibclr", 1, 1, Bytes::none, Need::optional},
    {Call::ibwait, "ibwait", 2, 2, Bytes::none, Need::optional},
}};

inline constexpr std::size_t kCallCount = kCalls.size();

constexpr const CallRow& callRow(Call call) {
    return kCalls[static_cast<std::size_t>(call)];
}

constexpr std::string_view callName(Call call) {
    return callRow(call).name;
}

// The call with this name; nullopt for a name that is not one of the boundary's calls.
constexpr std::optional<Call> callNamed(std::string_view name) {
    const auto found = std::find_if(kCalls.begin(), kCalls.end(),
                                    [name](const CallRow& row) { return row.name == name; });
    if (found == kCalls.end()) return std::nullopt;
    return found->call;
}

// The rows stand in the order of Call, so that callRow can index them.
constexpr bool rowsInCallOrder() {
    for (std::size_t i = 0; i < kCalls.size(); ++i)
        if (static_cast<std::size_t>(kCalls[i].call) != i) return false;
    return true;
}
static_assert(rowsInCallOrder());

}  // namespace gpib
