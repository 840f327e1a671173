#include <algorithm>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "gpib/c_arguments.h"
#include "gpib/driver_entries.h"

namespace gpib {

namespace {

// What a call's C arguments point to while the entry point runs.
struct ArgumentStorage {
    std::string delivered;
    std::vector<Address> addresses;
    std::vector<short> shortResults;
    std::vector<Address> addressResults;
    std::array<short, kMostParameters> shorts{};
    std::array<char, kMostParameters> chars{};
    std::array<int, kMostParameters> ints{};
};

template <Call call, std::size_t i, typename P>
P argumentFor(ArgumentStorage& storage, CallRecord& record) {
    constexpr const CallRow& row = callRow(call);
    constexpr Parameter kind = row.parameters[i];
    if constexpr (kind == Parameter::given) {
        return static_cast<P>(record.arguments.at(marshal::integerSlot(row, i)));
    } else if constexpr (kind == Parameter::handed) {
        return record.bytes.data();
    } else if constexpr (kind == Parameter::name) {
        return record.bytes.c_str();
    } else if constexpr (kind == Parameter::delivered) {
        const long room = record.arguments.at(marshal::integerSlot(row, i));
        storage.delivered.assign(static_cast<std::size_t>(std::max(room, 0L)), '\0');
        return storage.delivered.data();
    } else if constexpr (kind == Parameter::storedShort) {
        return &storage.shorts[i];
    } else if constexpr (kind == Parameter::storedChar) {
        return &storage.chars[i];
    } else if constexpr (kind == Parameter::storedInt) {
        return &storage.ints[i];
    } else if constexpr (kind == Parameter::addressList) {
        storage.addresses.assign(record.addresses.begin(), record.addresses.end());
        storage.addresses.push_back(kNoAddress);
        return storage.addresses.data();
    } else if constexpr (kind == Parameter::shortResults) {
        storage.shortResults.assign(std::max<std::size_t>(record.addresses.size(), 1), 0);
        return storage.shortResults.data();
    } else {
        const long limit = record.arguments.at(marshal::integerSlot(row, i));
        storage.addressResults.assign(static_cast<std::size_t>(std::clamp(limit, 1L, 1024L)), 0);
        return storage.addressResults.data();
    }
}

template <Call call, std::size_t i>
void collect(const ArgumentStorage& storage, CallRecord& record) {
    constexpr Parameter kind = callRow(call).parameters[i];
    if constexpr (kind == Parameter::storedShort)
        record.arguments.push_back(storage.shorts[i]);
    else if constexpr (kind == Parameter::storedChar)
        record.arguments.push_back(static_cast<unsigned char>(storage.chars[i]));
    else if constexpr (kind == Parameter::storedInt)
        record.arguments.push_back(storage.ints[i]);
    else if constexpr (kind == Parameter::delivered)
        record.bytes = storage.delivered;
    else if constexpr (kind == Parameter::shortResults)
        record.results.assign(
            storage.shortResults.begin(),
            storage.shortResults.begin() + static_cast<std::ptrdiff_t>(record.addresses.size()));
    else if constexpr (kind == Parameter::addressResults)
        record.results.assign(storage.addressResults.begin(), storage.addressResults.end());
}

template <Call call, typename R, typename... P, std::size_t... I>
void callWith(R(GPIB_CALL* entry)(P...), CallRecord& record, std::index_sequence<I...>) {
    ArgumentStorage storage;
    // Each argument is made before the call, in order (a braced list is evaluated in order).
    std::tuple<P...> arguments{argumentFor<call, I, P>(storage, record)...};
    if constexpr (std::is_void_v<R>) {
        std::apply(entry, arguments);
        record.returned = 0;
    } else {
        record.returned = std::apply(entry, arguments);
    }
    (collect<call, I>(storage, record), ...);
}

template <Call call>
void callTyped(void* entry, CallRecord& record) {
    using Type = typename EntryPoint<call>::Type;
    callWith<call>(reinterpret_cast<Type>(entry), record,
                   std::make_index_sequence<callRow(call).parameterCount>{});
}

#define GPIB_INVOKER(name, result, scope, parameters) &callTyped<Call::name>,
constexpr std::array<void (*)(void*, CallRecord&), kCallCount> kInvokers{
    GPIB_CALL_LIST(GPIB_INVOKER)};
#undef GPIB_INVOKER

}  // namespace

void callEntry(void* entry, CallRecord& record) {
    kInvokers[static_cast<std::size_t>(record.call)](entry, record);
}

}  // namespace gpib
