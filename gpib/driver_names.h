#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "gpib/driver.h"

namespace gpib {

// The error codes of iberr: each one's name, and the meaning that the status text gives after the
// name (empty for a code whose report adds nothing).
struct ErrorCode {
    int code;
    std::string_view name;
    std::string_view meaning;
};

constexpr std::array<ErrorCode, 16> kErrorCodes{{
    {err::EDVR, "EDVR", "DOS Error"},
    {err::ECIC, "ECIC", "Not CIC"},
    {err::ENOL, "ENOL", "No Listener"},
    {err::EADR, "EADR", "Address Error"},
    {err::EARG, "EARG", "Invalid argument"},
    {err::ESAC, "ESAC", "Not Sys Ctrlr"},
    {err::EABO, "EABO", "Op. aborted"},
    {err::ENEB, "ENEB", "No GPIB board"},
    {err::EDMA, "EDMA", ""},
    {err::EOIP, "EOIP", "Async I/O in prg"},
    {err::ECAP, "ECAP", "No capability"},
    {err::EFSO, "EFSO", "File sys. error"},
    {err::EBUS, "EBUS", "Command error"},
    {err::ESTB, "ESTB", "Status byte lost"},
    {err::ESRQ, "ESRQ", "SRQ stuck high"},
    {err::ETAB, "ETAB", "Table overflow"},
}};

// The row of an error code; nullptr for a code that has none.
constexpr const ErrorCode* errorCodeRow(int code) {
    const auto found = std::find_if(kErrorCodes.begin(), kErrorCodes.end(),
                                    [code](const ErrorCode& e) { return e.code == code; });
    return found == kErrorCodes.end() ? nullptr : &*found;
}

// The name of an error code; nullopt for a code that has none.
constexpr std::optional<std::string_view> errorName(int code) {
    const ErrorCode* row = errorCodeRow(code);
    if (row == nullptr) return std::nullopt;
    return row->name;
}

// The error code with this name; nullopt for a name that is not one of them.
constexpr std::optional<int> errorCode(std::string_view name) {
    const auto found = std::find_if(kErrorCodes.begin(), kErrorCodes.end(),
                                    [name](const ErrorCode& e) { return e.name == name; });
    if (found == kErrorCodes.end()) return std::nullopt;
    return found->code;
}

}  // namespace gpib
