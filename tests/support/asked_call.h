#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "gpib/call_record.h"
#include "gpib/calls.h"

namespace test_support {

// What a call asked of the driver and what it moved, without its outcome: its kind, its integer
// arguments and the bytes written or delivered.
struct AskedCall {
    gpib::Call call;
    std::vector<long> arguments;
    std::string bytes;

    bool operator==(const AskedCall&) const = default;
};

inline std::vector<AskedCall> asked(const std::vector<gpib::CallRecord>& records) {
    std::vector<AskedCall> calls;
    for (const gpib::CallRecord& record : records)
        calls.push_back({record.call, record.arguments, record.bytes});
    return calls;
}

inline void PrintTo(const AskedCall& call, std::ostream* out) {
    *out << gpib::callName(call.call) << "(";
    for (std::size_t i = 0; i < call.arguments.size(); ++i)
        *out << (i == 0 ? "" : ", ") << call.arguments[i];
    *out << ")";
    if (!call.bytes.empty()) *out << " bytes \"" << call.bytes << "\"";
}

}  // namespace test_support
