// The names of the driver's calls and error codes, each written once.
#include "gpib/driver_names.h"
#include "gpib/calls.h"

#include <set>
#include <string_view>
#include <utility>
#include <vector>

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

TEST(ErrorNames, EachCodeHasItsOwnNameAndIsFoundByIt) {
    std::set<int> codes;
    std::set<std::string_view> names;
    for (const gpib::ErrorCode& error : gpib::kErrorCodes) {
        codes.insert(error.code);
        names.insert(error.name);
        EXPECT_EQ(gpib::errorName(error.code), error.name);
        EXPECT_EQ(gpib::errorCode(error.name), error.code);
    }
    EXPECT_EQ(codes.size(), gpib::kErrorCodes.size());
    EXPECT_EQ(names.size(), gpib::kErrorCodes.size());
    EXPECT_EQ(gpib::errorCode("ENOL"), gpib::err::ENOL);
    EXPECT_EQ(gpib::errorName(gpib::err::EABO), "EABO");
    for (const int unnamed : {-1, 9, 13, 17, 21}) EXPECT_EQ(gpib::errorName(unnamed), std::nullopt);
    EXPECT_EQ(gpib::errorCode("TIMO"), std::nullopt);
}

}  // namespace
