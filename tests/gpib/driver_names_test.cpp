// The names of the driver's calls and error codes, each written once.
#include "gpib/driver_names.h"
#include "gpib/calls.h"

#include <map>
#include <set>
#include <string_view>

#include <gtest/gtest.h>

namespace {

TEST(CallNames, EachCallHasItsOwnNameAndIsFoundByIt) {
    std::set<std::string_view> names;
    for (std::size_t i = 0; i < gpib::kCallCount; ++i) {
        const auto call = static_cast<gpib::Call>(i);
        const std::string_view name = gpib::callName(call);
        EXPECT_TRUE(names.insert(name).second) << name << " twice";
        EXPECT_EQ(gpib::callNamed(name), call) << name;
    }
    for (const std::string_view unknown : {"", "ibdiag", "IBDEV", "ibrd ", "ThreadIbsta"})
        EXPECT_EQ(gpib::callNamed(unknown), std::nullopt) << unknown;
}

// The error codes by the numbers of the NI-488.2 reference (and linux-gpib's iberr page); every
// other number from -1 to 30 has no name.
TEST(ErrorNames, AreTheDocumentedCodesAndNoOthers) {
    const std::map<int, std::string_view> documented = {
        {0, "EDVR"},  {1, "ECIC"},  {2, "ENOL"},  {3, "EADR"},  {4, "EARG"},  {5, "ESAC"},
        {6, "EABO"},  {7, "ENEB"},  {8, "EDMA"},  {10, "EOIP"}, {11, "ECAP"}, {12, "EFSO"},
        {14, "EBUS"}, {15, "ESTB"}, {16, "ESRQ"}, {20, "ETAB"},
    };
    for (int code = -1; code <= 30; ++code) {
        const auto found = documented.find(code);
        if (found == documented.end()) {
            EXPECT_EQ(gpib::errorName(code), std::nullopt) << code;
        } else {
            EXPECT_EQ(gpib::errorName(code), found->second) << code;
            EXPECT_EQ(gpib::errorCode(found->second), code) << found->second;
        }
    }
    for (const std::string_view unknown : {"TIMO", "enol", "ENOL ", ""})
        EXPECT_EQ(gpib::errorCode(unknown), std::nullopt) << unknown;
}

}  // namespace
