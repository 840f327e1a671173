/*
 * Runs LibraryDriver against fake driver libraries that log each call they receive, to check which
 * library it picks, what it passes on and what it answers when none loads. A FakeLibrary opened on
 * the same path as the driver shares the process's one copy of that library, so its log shows what
 * the driver really called. Opening one also clears that log, so each test does so before the
 * driver calls it wants to count. The driver loads at its first call, and the load report then
 * tells which library was kept and why the others were passed over.
 */
#include "gpib/library_driver.h"

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/gpib/fake_library.h"

namespace {

using gpib::Driver;
using gpib::LibraryDriver;

constexpr const char* completeLibrary = FAKE_COMPLETE_PATH;
constexpr const char* withoutIbsicLibrary = FAKE_WITHOUT_IBSIC_PATH;
// Lacks both ThreadIbcntl and ThreadIbcnt, so there is no count to read and the driver refuses it;
// olderLibrary lacks only the first and is accepted.
constexpr const char* withoutCountLibrary = FAKE_WITHOUT_COUNT_PATH;
constexpr const char* olderLibrary = FAKE_OLDER_PATH;  // no ibeos, ibtmo, ThreadIbcntl

TEST(LibraryDriverLoading, KeepsTheFirstLibraryThatHasEveryEntryPoint) {
    // The fakes are held open for the whole test, so an empty log below means that the driver
    // called nothing in that library, not that the library stayed out of the process.
    FakeLibrary withoutIbsic(withoutIbsicLibrary);
    FakeLibrary complete(completeLibrary);
    FakeLibrary older(olderLibrary);
    LibraryDriver driver(
        {"libgpib-absent.so.0", withoutIbsicLibrary, completeLibrary, olderLibrary});

    EXPECT_EQ(driver.ibsic(0), gpib::sta::CMPL);

    EXPECT_EQ(complete.busCalls(), std::vector<std::string>{"ibsic(0)"});
    EXPECT_TRUE(withoutIbsic.calls().empty());
    EXPECT_TRUE(older.calls().empty());
    const gpib::LoadReport& report = driver.loadReport();
    EXPECT_EQ(report.loadedLibrary, completeLibrary);
    // Compares the files rather than the text of the paths, since the loaded path may be spelled
    // differently from the one asked for.
    EXPECT_TRUE(std::filesystem::equivalent(report.loadedPath, completeLibrary))
        << report.loadedPath;
    // Two entries, not three: the search stops at completeLibrary, so olderLibrary after it is
    // neither tried nor reported. The entries are indexed next, hence the ASSERT.
    ASSERT_EQ(report.passedOver.size(), 2u);
    // Only the name is compared here, because the reason for a file that cannot be opened is
    // worded by the system's loader.
    EXPECT_EQ(report.passedOver[0].library, "libgpib-absent.so.0");
    EXPECT_EQ(report.passedOver[1],
              (gpib::LoadAttempt{withoutIbsicLibrary, "missing symbol ibsic"}));
}

// Every call of the driver, with the arguments in the driver's order, each followed by the reads
// of its status. Where the library lacks ibeos, ibtmo or ThreadIbcntl, ibconfig and ThreadIbcnt
// stand in; where it lacks ibln, nothing does.
struct ForwardingCase {
    const char* name;
    std::string library;
    std::vector<std::string> expectedCalls;
    // Also decides which count function is expected, since the one library here without ibln lacks
    // ThreadIbcntl too. A library lacking just one of them would need a second flag.
    bool hasIbln;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of its
// raw bytes.
void PrintTo(const ForwardingCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

class LibraryDriverForwarding : public testing::TestWithParam<ForwardingCase> {};

TEST_P(LibraryDriverForwarding, PassesEveryCallToTheLibrary) {
    FakeLibrary fake(GetParam().library);
    LibraryDriver driver({GetParam().library});
    char buffer[100];

    EXPECT_EQ(driver.ibdev(0, 2, 0, 12, 1, 0x80D), 16);
    EXPECT_EQ(driver.ibeos(16, 0x40A), gpib::sta::CMPL);
    EXPECT_EQ(driver.ibtmo(16, 12), gpib::sta::CMPL);
    EXPECT_EQ(driver.ibconfig(16, gpib::cfg::READDR, 1), gpib::sta::CMPL);
    // The fake's ibrd sets its count to 0 and its ibwrt sets it to the length written, so the 3
    // read below can only come from the ibwrt that follows.
    EXPECT_EQ(driver.ibrd(16, buffer, sizeof buffer), gpib::sta::CMPL);
    EXPECT_EQ(driver.ibwrt(16, "abc", 3), gpib::sta::CMPL);
    // These three reads add nothing to the expected log: the driver must answer them from the
    // status it saved right after ibwrt, without calling the library again.
    EXPECT_EQ(driver.ibcntl(), 3);
    EXPECT_EQ(driver.iberr(), 0);
    EXPECT_EQ(driver.ibsta(), gpib::sta::CMPL);
    EXPECT_EQ(driver.ibsic(0), gpib::sta::CMPL);
    EXPECT_EQ(driver.ibonl(16, 0), gpib::sta::CMPL);
    short listener = 0;
    // Without ibln the result is nullopt, no call is logged and the caller's listener keeps its 0.
    EXPECT_EQ(driver.ibln(0, 2, 0, &listener),
              GetParam().hasIbln ? std::optional(gpib::sta::CMPL) : std::nullopt);
    EXPECT_EQ(listener, GetParam().hasIbln ? 1 : 0);

    const std::string count = GetParam().hasIbln ? "ThreadIbcntl()" : "ThreadIbcnt()";
    std::vector<std::string> expected;
    for (const std::string& call : GetParam().expectedCalls)
        expected.insert(expected.end(), {call, count, "ThreadIbsta()", "ThreadIberr()"});
    EXPECT_EQ(fake.calls(), expected);
    EXPECT_TRUE(driver.loadReport().loaded());
}

// The log is in decimal, so 0x80D shows as 2061 and 0x40A as 1034. In the older library ibeos(16,
// 1034) arrives as ibconfig(16, 37, 1034) and ibtmo(16, 12) as ibconfig(16, 3, 12).
INSTANTIATE_TEST_SUITE_P(
    , LibraryDriverForwarding,
    testing::Values(ForwardingCase{"CompleteLibrary",
                                   completeLibrary,
                                   {"ibdev(0, 2, 0, 12, 1, 2061)", "ibeos(16, 1034)",
                                    "ibtmo(16, 12)", "ibconfig(16, 6, 1)", "ibrd(16, 100)",
                                    "ibwrt(16, 3)", "ibsic(0)", "ibonl(16, 0)", "ibln(0, 2, 0)"},
                                   true},
                    ForwardingCase{"LibraryWithoutEosTimeoutOrLongCount",
                                   olderLibrary,
                                   {"ibdev(0, 2, 0, 12, 1, 2061)", "ibconfig(16, 37, 1034)",
                                    "ibconfig(16, 3, 12)", "ibconfig(16, 6, 1)", "ibrd(16, 100)",
                                    "ibwrt(16, 3)", "ibsic(0)", "ibonl(16, 0)"},
                                   false}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

struct MissingSymbolCase {
    const char* name;
    std::string library;
    std::string reason;
};

void PrintTo(const MissingSymbolCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

class LibraryDriverMissingSymbol : public testing::TestWithParam<MissingSymbolCase> {};

TEST_P(LibraryDriverMissingSymbol, NamesTheLibraryAndTheSymbol) {
    LibraryDriver driver({GetParam().library});

    EXPECT_EQ(driver.ibdev(0, 2, 0, 12, 1, 0x80D), -1);

    const gpib::LoadReport& report = driver.loadReport();
    EXPECT_FALSE(report.loaded());
    // One library gives one attempt, however many symbols it lacks; they are listed together in
    // its reason.
    EXPECT_EQ(report.passedOver,
              (std::vector<gpib::LoadAttempt>{{GetParam().library, GetParam().reason}}));
}

INSTANTIATE_TEST_SUITE_P(
    , LibraryDriverMissingSymbol,
    testing::Values(MissingSymbolCase{"Ibsic", withoutIbsicLibrary, "missing symbol ibsic"},
                    MissingSymbolCase{"BothCounts", withoutCountLibrary,
                                      "missing symbols ThreadIbcntl, ThreadIbcnt"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// A call made through the Driver interface with the value it returns on failure: -1 from ibdev,
// which otherwise gives a descriptor, and ERR from the calls that return ibsta.
struct FailedCall {
    const char* name;
    std::function<int(Driver&)> call;
    int expected;
};

TEST(LibraryDriverNothingLoads, EveryCallFailsWithoutReachingALibraryWhichIsTriedOnce) {
    FakeLibrary withoutIbsic(withoutIbsicLibrary);
    LibraryDriver driver({withoutIbsicLibrary});
    char buffer[100];
    const std::vector<FailedCall> calls = {
        {"ibdev", [](Driver& d) { return d.ibdev(0, 2, 0, 12, 1, 0x80D); }, -1},
        {"ibeos", [](Driver& d) { return d.ibeos(16, 0x40A); }, gpib::sta::ERR},
        {"ibtmo", [](Driver& d) { return d.ibtmo(16, 12); }, gpib::sta::ERR},
        {"ibconfig", [](Driver& d) { return d.ibconfig(0, gpib::cfg::AUTOPOLL, 0); },
         gpib::sta::ERR},
        {"ibsic", [](Driver& d) { return d.ibsic(0); }, gpib::sta::ERR},
        {"ibwrt", [](Driver& d) { return d.ibwrt(16, "abc", 3); }, gpib::sta::ERR},
        {"ibrd", [&buffer](Driver& d) { return d.ibrd(16, buffer, sizeof buffer); },
         gpib::sta::ERR},
        {"ibonl", [](Driver& d) { return d.ibonl(16, 0); }, gpib::sta::ERR},
    };

    for (const FailedCall& failed : calls) {
        SCOPED_TRACE(failed.name);
        EXPECT_EQ(failed.call(driver), failed.expected);
        EXPECT_EQ(driver.ibsta(), gpib::sta::ERR);
        // EDVR is code 0, the same value iberr has after a successful call, so only the ERR bit in
        // ibsta tells the two apart.
        EXPECT_EQ(driver.iberr(), gpib::err::EDVR);
        EXPECT_EQ(driver.ibcntl(), 0);
    }

    EXPECT_EQ(driver.loadReport().passedOver.size(), 1u);
    // Uses calls() and not busCalls(), so that status reads from the refused library would be
    // caught too.
    EXPECT_TRUE(withoutIbsic.calls().empty());
}

// A failed load stands until it is asked for again; then a library put in place meanwhile is found
// and kept, and asking again changes nothing.
TEST(LibraryDriverLoadingAgain, FindsALibraryInstalledAfterAFailedLoadAndKeepsIt) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("library-driver-again-" + std::to_string(testing::UnitTest::GetInstance()->random_seed()));
    // A copy left by an earlier run would let the first call below succeed.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::filesystem::path installed =
        folder / std::filesystem::path(completeLibrary).filename();
    LibraryDriver driver({installed.string()});

    EXPECT_EQ(driver.ibsic(0), gpib::sta::ERR);
    std::filesystem::copy_file(completeLibrary, installed);
    EXPECT_EQ(driver.ibsic(0), gpib::sta::ERR) << "a failed load stands within a press";
    EXPECT_EQ(driver.loadReport().passedOver.size(), 1u);

    driver.loadAgainAtNextCall();
    // Can be opened only now that the file exists, and must be opened before the next call,
    // because opening it clears the log.
    FakeLibrary fake(installed.string());
    EXPECT_EQ(driver.ibsic(0), gpib::sta::CMPL);
    EXPECT_EQ(fake.busCalls(), std::vector<std::string>{"ibsic(0)"});
    const gpib::LoadReport loaded = driver.loadReport();
    EXPECT_EQ(loaded.loadedLibrary, installed.string());
    EXPECT_TRUE(loaded.passedOver.empty()) << "the report is the last load's";

    // Windows keeps a loaded library's file in place; elsewhere it goes, and the kept copy stays.
    std::error_code ignored;
    // The error_code overload keeps a refused removal from throwing and ending the test.
    std::filesystem::remove(installed, ignored);
    driver.loadAgainAtNextCall();
    EXPECT_EQ(driver.ibsic(0), gpib::sta::CMPL);
    EXPECT_EQ(driver.loadReport().loadedLibrary, installed.string());
    // The log was not cleared in between, so it holds the ibsic from before the second request and
    // the one after it: the same copy took both.
    EXPECT_EQ(fake.busCalls().size(), 2u);
    std::filesystem::remove_all(folder, ignored);
}

}  // namespace
