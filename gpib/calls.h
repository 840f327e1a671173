#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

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

// A 488.2 address: the primary address in the low byte, the secondary address (0, or 0x60 to
// 0x7E) in the high byte. A list of them ends with kNoAddress.
using Address = unsigned short;
constexpr Address kNoAddress = 0xFFFF;

// The longest name or path a call takes, and the longest address list (every primary address
// with each secondary one), each with its end.
constexpr std::size_t kLongestName = 4096;
constexpr std::size_t kMostListedAddresses = 31 * 32 + 1;

}  // namespace gpib

#include "gpib/call_list.h"
#include "gpib/status_bits.h"

namespace gpib {

#define GPIB_ENUMERATE(name, result, scope, parameters) name,
// The driver calls of the boundary, in the order of the call list.
enum class Call { GPIB_CALL_LIST(GPIB_ENUMERATE) };
#undef GPIB_ENUMERATE

// How a record carries one parameter of a call (see the kind macros of the call list).
enum class Parameter {
    given,
    handed,
    delivered,
    name,
    storedShort,
    storedChar,
    storedInt,
    addressList,
    shortResults,
    addressResults
};

// Which way a call's buffer carries bytes: handed to the driver (bytes or a name), or delivered
// by it.
enum class Bytes { none, handed, delivered };

// What a call returns, and which descriptor it takes first.
enum class Result { status, descriptor, none };
enum class Scope { board, device, either, opens };

// What a library must have of a call: every one the panel's presses make, where ibconfig cannot
// stand in; the rest are the tools' and other programs', and may be missing.
enum class Need { required, standIn, optional };

constexpr std::size_t kMostParameters = 6;

// One driver call as every part of the program describes it. Its record holds one integer for
// each parameter that is given or stored (in the call's order; the given ones come first), one
// string of bytes for a buffer or name, and the address lists it is given and stores.
struct CallRow {
    Call call;
    std::string_view name;
    Result result;
    Scope scope;
    std::array<Parameter, kMostParameters> parameters;
    std::size_t parameterCount;

    std::size_t integers;  // given and stored
    std::size_t asked;     // given
    Bytes bytes;
    std::size_t bytesBefore;  // the integer the bytes stand before in the call's order
    bool listGiven;           // an address list
    bool listStored;          // results
    Need need;
};

namespace detail {

constexpr bool isStored(Parameter p) {
    return p == Parameter::storedShort || p == Parameter::storedChar || p == Parameter::storedInt;
}

constexpr Need needOf(Call call) {
    switch (call) {
        case Call::ibdev:
        case Call::ibconfig:
        case Call::ibsic:
        case Call::ibonl:
        case Call::ibwrt:
        case Call::ibrd:
            return Need::required;
        case Call::ibeos:
        case Call::ibtmo:
            return Need::standIn;
        default:
            return Need::optional;
    }
}

template <std::size_t N>
constexpr CallRow makeRow(Call call, std::string_view name, Result result, Scope scope,
                          const Parameter (&parameters)[N]) {
    static_assert(N <= kMostParameters);
    CallRow row{call, name, result, scope, {}, N, 0, 0, Bytes::none, 0, false, false, needOf(call)};
    for (std::size_t i = 0; i < N; ++i) {
        const Parameter p = parameters[i];
        row.parameters[i] = p;
        if (p == Parameter::given || isStored(p)) {
            ++row.integers;
            if (p == Parameter::given) ++row.asked;
        } else if (p == Parameter::handed || p == Parameter::name) {
            row.bytes = Bytes::handed;
            row.bytesBefore = row.integers;
        } else if (p == Parameter::delivered) {
            row.bytes = Bytes::delivered;
            row.bytesBefore = row.integers;
        } else if (p == Parameter::addressList) {
            row.listGiven = true;
        } else {
            row.listStored = true;
        }
    }
    return row;
}

}  // namespace detail

#define GPIB_KIND(type, name, kind) Parameter::kind
#define GPIB_ROW(name, result, scope, parameters)                    \
    detail::makeRow(Call::name, #name, Result::result, Scope::scope, \
                    {GPIB_EACH_PARAMETER(GPIB_KIND, parameters)}),
inline constexpr std::array kCalls{GPIB_CALL_LIST(GPIB_ROW)};
#undef GPIB_ROW
#undef GPIB_KIND

inline constexpr std::size_t kCallCount = kCalls.size();

constexpr const CallRow& callRow(Call call) {
    return kCalls[static_cast<std::size_t>(call)];
}

constexpr std::string_view callName(Call call) {
    return callRow(call).name;
}

// What a call returns that ended with the status word `ibsta`: one that opens a descriptor, the
// descriptor it got (`descriptor`), or -1 when it failed (ERR); any other call, `ibsta`.
constexpr int callResult(Call call, int ibsta, int descriptor = -1) {
    if (callRow(call).result != Result::descriptor) return ibsta;
    return (ibsta & sta::ERR) != 0 ? -1 : descriptor;
}

// The call with this name; nullopt for a name that is not one of the boundary's calls.
constexpr std::optional<Call> callNamed(std::string_view name) {
    const auto found = std::find_if(kCalls.begin(), kCalls.end(),
                                    [name](const CallRow& row) { return row.name == name; });
    if (found == kCalls.end()) return std::nullopt;
    return found->call;
}

// The given integers come before the stored ones, so that a record's first `asked` integers are
// what the call was asked.
constexpr bool storedIntegersComeLast() {
    for (const CallRow& row : kCalls) {
        bool stored = false;
        for (std::size_t i = 0; i < row.parameterCount; ++i) {
            if (detail::isStored(row.parameters[i])) stored = true;
            if (row.parameters[i] == Parameter::given && stored) return false;
        }
    }
    return true;
}
static_assert(storedIntegersComeLast());

}  // namespace gpib
