#pragma once

#include <cstddef>
#include <cstring>
#include <tuple>
#include <utility>
#include <vector>

#include "gpib/call_record.h"
#include "gpib/calls.h"
#include "gpib/status_bits.h"

namespace gpib {

// A call's arguments as a C caller passes them, turned into its record and back: the one place
// where pointers from a caller meet records. The row of the call says how each argument is
// carried; the C types are those of the call list.

namespace marshal {

// The integer slot, among a row's integers, of the parameter at `at`.
constexpr std::size_t integerSlot(const CallRow& row, std::size_t at) {
    std::size_t slot = 0;
    for (std::size_t i = 0; i < at; ++i) {
        const Parameter p = row.parameters[i];
        if (p == Parameter::given || detail::isStored(p)) ++slot;
    }
    return slot;
}

template <typename T>
long asLong(T value) {
    if constexpr (std::is_pointer_v<T>)
        return 0;
    else
        return static_cast<long>(value);
}

// Fills `record` with what the caller hands over; false when a pointer the call needs is missing
// or a name or list has no end within its bounds.
template <Call call, typename... P, std::size_t... I>
bool pack(CallRecord& record, const std::tuple<P...>& args, std::index_sequence<I...>) {
    constexpr const CallRow& row = callRow(call);
    bool valid = true;
    const auto one = [&](auto index) {
        constexpr std::size_t i = decltype(index)::value;
        constexpr Parameter kind = row.parameters[i];
        const auto value = std::get<i>(args);
        if constexpr (kind == Parameter::given) {
            record.arguments.push_back(asLong(value));
        } else if constexpr (kind == Parameter::handed || kind == Parameter::delivered) {
            const long count = static_cast<long>(std::get<i + 1>(args));
            if (value == nullptr && count > 0) valid = false;
            if constexpr (kind == Parameter::handed)
                if (value != nullptr && count > 0)
                    record.bytes.assign(static_cast<const char*>(value),
                                        static_cast<std::size_t>(count));
        } else if constexpr (kind == Parameter::name) {
            const std::size_t length = value != nullptr ? strnlen(value, kLongestName) : 0;
            if (value == nullptr || length == kLongestName)
                valid = false;
            else
                record.bytes.assign(value, length);
        } else if constexpr (kind == Parameter::addressList) {
            std::size_t n = 0;
            for (; value != nullptr && n < kMostListedAddresses && value[n] != kNoAddress; ++n)
                record.addresses.push_back(value[n]);
            if (n == kMostListedAddresses) valid = false;
        } else if constexpr (kind == Parameter::shortResults) {
            // One result for each address of the list before it: none needed for an empty list.
            if (value == nullptr && !record.addresses.empty()) valid = false;
        } else if constexpr (kind == Parameter::addressResults) {
            if (value == nullptr && static_cast<long>(std::get<i + 1>(args)) > 0) valid = false;
        } else if (value == nullptr) {
            valid = false;  // a variable the call stores in
        }
    };
    (one(std::integral_constant<std::size_t, I>{}), ...);
    return valid;
}

// Hands what the driver delivered and stored to the caller's buffers and variables.
template <Call call, typename... P, std::size_t... I>
void unpack(const CallRecord& record, const std::tuple<P...>& args, std::index_sequence<I...>) {
    constexpr const CallRow& row = callRow(call);
    const bool failed = (record.status.ibsta & sta::ERR) != 0;
    const auto one = [&](auto index) {
        constexpr std::size_t i = decltype(index)::value;
        constexpr Parameter kind = row.parameters[i];
        const auto value = std::get<i>(args);
        if constexpr (kind == Parameter::delivered) {
            const long room = static_cast<long>(std::get<i + 1>(args));
            const std::size_t n =
                room > 0 ? std::min(record.bytes.size(), static_cast<std::size_t>(room)) : 0;
            if (n > 0) std::memcpy(value, record.bytes.data(), n);
        } else if constexpr (detail::isStored(kind)) {
            constexpr std::size_t slot = integerSlot(row, i);
            if (!failed && slot < record.arguments.size())
                *value =
                    static_cast<std::remove_pointer_t<decltype(value)>>(record.arguments[slot]);
        } else if constexpr (kind == Parameter::shortResults || kind == Parameter::addressResults) {
            std::size_t room = record.addresses.size();
            if constexpr (kind == Parameter::addressResults) {
                const long limit = static_cast<long>(std::get<i + 1>(args));
                room = limit > 0 ? static_cast<std::size_t>(limit) : 0;
            }
            const std::size_t n = std::min(record.results.size(), room);
            for (std::size_t k = 0; k < n; ++k)
                value[k] = static_cast<std::remove_pointer_t<decltype(value)>>(record.results[k]);
        }
    };
    (one(std::integral_constant<std::size_t, I>{}), ...);
}

}  // namespace marshal

// The record of a call asked with these C arguments; `valid` says whether every pointer the call
// needs was given.
template <Call call, typename... P>
CallRecord recordOf(bool& valid, const std::tuple<P...>& args) {
    CallRecord record;
    record.call = call;
    valid = marshal::pack<call>(record, args, std::index_sequence_for<P...>{});
    return record;
}

// A call refused for its arguments before reaching any driver: ERR and EARG, with every integer
// of its row, as a call that reached one has.
inline void refuseArguments(CallRecord& record) {
    record.arguments.resize(callRow(record.call).integers, 0);
    record.status = {sta::ERR, err::EARG, 0};
    record.returned = callResult(record.call, sta::ERR);
}

template <Call call, typename... P>
void deliver(const CallRecord& record, const std::tuple<P...>& args) {
    marshal::unpack<call>(record, args, std::index_sequence_for<P...>{});
}

}  // namespace gpib
