#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "gpib/driver.h"

namespace gpib {

// The driver calls of the boundary, in the order Driver declares them.
enum class Call { ibdev, ibeos, ibtmo, ibconfig, ibsic, ibonl, ibwrt, ibrd, ibln };

constexpr std::array<std::string_view, 9> kCallNames{"ibdev", "ibeos", "ibtmo",
                                                     "ibconfig", "ibsic", "ibonl",
                                                     "ibwrt", "ibrd", "ibln"};

constexpr std::string_view callName(Call call) {
    return kCallNames[static_cast<std::size_t>(call)];
}

// The call with this name; nullopt for a name that is not one of the boundary's calls.
constexpr std::optional<Call> callNamed(std::string_view name) {
    const auto found = std::find(kCallNames.begin(), kCallNames.end(), name);
    if (found == kCallNames.end()) return std::nullopt;
    return static_cast<Call>(found - kCallNames.begin());
}

// The names of the error codes in err.
struct ErrorName {
    int code;
    std::string_view name;
};

constexpr std::array<ErrorName, 16> kErrorNames{{
    {err::EDVR, "EDVR"},
    {err::ECIC, "ECIC"},
    {err::ENOL, "ENOL"},
    {err::EADR, "EADR"},
    {err::EARG, "EARG"},
    {err::ESAC, "ESAC"},
    {err::EABO, "EABO"},
    {err::ENEB, "ENEB"},
    {err::EDMA, "EDMA"},
    {err::EOIP, "EOIP"},
    {err::ECAP, "ECAP"},
    {err::EFSO, "EFSO"},
    {err::EBUS, "EBUS"},
    {err::ESTB, "ESTB"},
    {err::ESRQ, "ESRQ"},
    {err::ETAB, "ETAB"},
}};

// The name of an error code; nullopt for a code that has none.
constexpr std::optional<std::string_view> errorName(int code) {
    const auto found = std::find_if(kErrorNames.begin(), kErrorNames.end(),
                                    [code](const ErrorName& e) { return e.code == code; });
    if (found == kErrorNames.end()) return std::nullopt;
    return found->name;
}

// The error code with this name; nullopt for a name that is not one of them.
constexpr std::optional<int> errorCode(std::string_view name) {
    const auto found = std::find_if(kErrorNames.begin(), kErrorNames.end(),
                                    [name](const ErrorName& e) { return e.name == name; });
    if (found == kErrorNames.end()) return std::nullopt;
    return found->code;
}

}  // namespace gpib
