// Reading the bench's option words: accepted forms, refusals, and splitting an option text.
#include <functional>
#include <optional>

#include "bench_calls.h"
#include "gpib/calls.h"
#include "gpib/driver_names.h"
#include "sim/option_words.h"

namespace {

using sim::BenchOptions;
using sim::Fault;

struct Accepted {
    std::string name;
    std::vector<std::string> args;
    std::function<void(BenchOptions&)> change;  // what the words change from the defaults
    bool help = false;
    bool version = false;
};

template <class Row>
std::string nameOf(const ::testing::TestParamInfo<Row>& info) {
    return info.param.name;
}

void PrintTo(const Accepted& accepted, std::ostream* out) {
    *out << accepted.name;
}

const std::vector<Accepted> kAccepted = {
    {"Nothing", {}, [](BenchOptions&) {}},
    {"AnalogAddress", {"--zaq", "5"}, [](BenchOptions& o) { o.zaqAddress = 5; }},
    {"AnalogAddressAttached", {"--zaq=5"}, [](BenchOptions& o) { o.zaqAddress = 5; }},
    {"AddressLeadingZero", {"--xdp", "07"}, [](BenchOptions& o) { o.xdpAddress = 7; }},
    {"AddressesAtTheEdges",
     {"--zaq", "0", "--xdp=30"},
     [](BenchOptions& o) {
         o.zaqAddress = 0;
         o.xdpAddress = 30;
     }},
    {"InstrumentsSwapped",
     {"--zaq", "2", "--xdp", "1"},
     [](BenchOptions& o) {
         o.zaqAddress = 2;
         o.xdpAddress = 1;
     }},
    {"BothAbsent",
     {"--zaq", "none", "--xdp=none"},
     [](BenchOptions& o) {
         o.zaqAddress.reset();
         o.xdpAddress.reset();
     }},
    {"AbsentFreesTheAddress",
     {"--xdp", "none", "--zaq", "2"},
     [](BenchOptions& o) {
         o.zaqAddress = 2;
         o.xdpAddress.reset();
     }},
    {"LastPlaceWins", {"--zaq", "4", "--zaq", "6"}, [](BenchOptions& o) { o.zaqAddress = 6; }},
    {"Reply",
     {"--reply", "2=IN5\\r\\n"},
     [](BenchOptions& o) {
         o.replies = {{2, "IN5\r\n"}};
     }},
    {"ReplyEscapes",
     {"--reply=7=a\\tb\\\\c\\x41\\x7e\\n"},
     [](BenchOptions& o) {
         o.replies = {{7, "a\tb\\cA~\n"}};
     }},
    {"ReplyEmpty",
     {"--reply", "3="},
     [](BenchOptions& o) {
         o.replies = {{3, ""}};
     }},
    {"ReplyContainingEquals",
     {"--reply", "3=a=b"},
     [](BenchOptions& o) {
         o.replies = {{3, "a=b"}};
     }},
    {"ReplyBlanksKept",
     {"--reply", "3= a b "},
     [](BenchOptions& o) {
         o.replies = {{3, " a b "}};
     }},
    {"RepliesAtTwoAddresses",
     {"--reply", "3=x", "--reply", "4=y", "--reply", "3=z"},
     [](BenchOptions& o) {
         o.replies = {{3, "z"}, {4, "y"}};
     }},
    {"FaultOnEveryCall",
     {"--fault", "ibrd=EABO"},
     [](BenchOptions& o) {
         o.faults = {Fault{gpib::Call::ibrd, 0, false, gpib::err::EABO}};
     }},
    {"FaultOnNthCall",
     {"--fault=ibwrt#3=TIMO"},
     [](BenchOptions& o) {
         o.faults = {Fault{gpib::Call::ibwrt, 3, true, 0}};
     }},
    {"SeveralFaults",
     {"--fault", "ibdev=ENEB", "--fault", "ibonl#12=ETAB"},
     [](BenchOptions& o) {
         o.faults = {Fault{gpib::Call::ibdev, 0, false, gpib::err::ENEB},
                     Fault{gpib::Call::ibonl, 12, false, gpib::err::ETAB}};
     }},
    {"Flags",
     {"--trace", "--real-time"},
     [](BenchOptions& o) {
         o.realTime = true;
         o.trace = true;
     }},
    {"TraceToAFile",
     {"--trace", "t.txt", "--real-time"},
     [](BenchOptions& o) {
         o.realTime = true;
         o.trace = true;
         o.traceFile = "t.txt";
     }},
    {"TraceToAFileAttached",
     {"--trace=--t"},
     [](BenchOptions& o) {
         o.trace = true;
         o.traceFile = "--t";
     }},
    {"TraceBeforeAnOption",
     {"--trace", "--xdp", "none"},
     [](BenchOptions& o) {
         o.trace = true;
         o.xdpAddress.reset();
     }},
    {"Help", {"--help"}, [](BenchOptions&) {}, true},
    {"HelpEndsTheReading", {"--help", "--bogus"}, [](BenchOptions&) {}, true},
    {"Version", {"--version"}, [](BenchOptions&) {}, false, true},
    {"VersionEndsTheReading", {"--version", "--zaq", "99"}, [](BenchOptions&) {}, false, true},
};

class AcceptedOptions : public ::testing::TestWithParam<Accepted> {};

TEST_P(AcceptedOptions, GiveTheirBench) {
    const Accepted& accepted = GetParam();
    const sim::ParsedOptions parsed = sim::parseBenchOptions(accepted.args);
    EXPECT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.help, accepted.help);
    EXPECT_EQ(parsed.version, accepted.version);
    BenchOptions expected;
    accepted.change(expected);
    EXPECT_TRUE(parsed.options == expected);
}

INSTANTIATE_TEST_SUITE_P(Options, AcceptedOptions, ::testing::ValuesIn(kAccepted),
                         nameOf<Accepted>);

TEST(FaultOptions, EveryErrorNameGivesItsCode) {
    namespace err = gpib::err;
    const std::vector<std::pair<std::string, int>> names = {
        {"EDVR", err::EDVR}, {"ECIC", err::ECIC}, {"ENOL", err::ENOL}, {"EADR", err::EADR},
        {"EARG", err::EARG}, {"ESAC", err::ESAC}, {"EABO", err::EABO}, {"ENEB", err::ENEB},
        {"EDMA", err::EDMA}, {"EOIP", err::EOIP}, {"ECAP", err::ECAP}, {"EFSO", err::EFSO},
        {"EBUS", err::EBUS}, {"ESTB", err::ESTB}, {"ESRQ", err::ESRQ}, {"ETAB", err::ETAB},
    };
    for (const auto& [name, code] : names) {
        const sim::ParsedOptions parsed = sim::parseBenchOptions({"--fault", "ibsic=" + name});
        ASSERT_EQ(parsed.error, "") << name;
        ASSERT_EQ(parsed.options.faults.size(), 1u) << name;
        EXPECT_EQ(parsed.options.faults[0].code, code) << name;
        EXPECT_FALSE(parsed.options.faults[0].timoOnly) << name;
    }
}

TEST(FaultOptions, EveryDriverCallCanBeNamed) {
    for (const char* call :
         {"ibdev", "ibeos", "ibtmo", "ibconfig", "ibsic", "ibonl", "ibwrt", "ibrd"}) {
        const sim::ParsedOptions parsed =
            sim::parseBenchOptions({"--fault", std::string(call) + "#2=TIMO"});
        EXPECT_EQ(parsed.error, "") << call;
        EXPECT_TRUE((parsed.options.faults ==
                     std::vector<Fault>{Fault{*gpib::callNamed(call), 2, true, 0}}))
            << call;
    }
}

struct Refused {
    std::string name;
    std::vector<std::string> args;
    std::string error;
};

void PrintTo(const Refused& refused, std::ostream* out) {
    *out << refused.name;
}

const std::vector<Refused> kRefused = {
    {"UnknownOption", {"--foo"}, R"(unknown option: "--foo")"},
    {"UnknownOptionWithValue", {"--foo=1"}, R"(unknown option: "--foo=1")"},
    {"BareWord", {"zaq"}, R"(unknown option: "zaq")"},
    {"SingleDash", {"-zaq", "1"}, R"(unknown option: "-zaq")"},
    {"LaterBadWord", {"--zaq", "5", "--bogus"}, R"(unknown option: "--bogus")"},
    {"AddressTooHigh", {"--zaq", "31"}, R"(bad address in --zaq: "31")"},
    {"AddressNegative", {"--xdp", "-1"}, R"(bad address in --xdp: "-1")"},
    {"AddressNotANumber", {"--xdp=two"}, R"(bad address in --xdp: "two")"},
    {"AddressEmpty", {"--zaq="}, R"(bad address in --zaq: "")"},
    {"AddressWithBlank", {"--zaq", " 5"}, R"(bad address in --zaq: " 5")"},
    {"AddressNoneInCapitals", {"--zaq", "NONE"}, R"(bad address in --zaq: "NONE")"},
    {"MissingAddress", {"--zaq"}, "missing value for --zaq"},
    {"MissingReply", {"--reply"}, "missing value for --reply"},
    {"MissingFault", {"--trace", "--fault"}, "missing value for --fault"},
    {"TwoInstrumentsAtOneAddress", {"--zaq", "2"}, "two instruments at address 2"},
    {"TwoInstrumentsMoved", {"--zaq", "9", "--xdp", "9"}, "two instruments at address 9"},
    {"ReplyWithoutEquals", {"--reply", "5"}, R"(missing '=' in --reply: "5")"},
    {"ReplyAddressTooHigh", {"--reply", "31=x"}, R"(bad address in --reply: "31")"},
    {"ReplyAddressMissing", {"--reply", "=x"}, R"(bad address in --reply: "")"},
    {"ReplyUnknownEscape", {"--reply", R"(2=a\qb)"}, R"(bad escape in --reply: "a\\qb")"},
    {"ReplyTrailingBackslash", {"--reply", R"(2=ab\)"}, R"(bad escape in --reply: "ab\\")"},
    {"ReplyShortHexEscape", {"--reply", R"(2=\x4)"}, R"(bad escape in --reply: "\\x4")"},
    {"ReplyBadHexDigit", {"--reply", R"(2=\xG0)"}, R"(bad escape in --reply: "\\xG0")"},
    {"FaultWithoutEquals", {"--fault", "ibrd"}, R"(missing '=' in --fault: "ibrd")"},
    {"FaultUnknownCall", {"--fault", "ibfoo=EABO"}, R"(unknown call in --fault: "ibfoo")"},
    {"FaultCallInCapitals", {"--fault", "IBRD=EABO"}, R"(unknown call in --fault: "IBRD")"},
    {"FaultUnknownError", {"--fault", "ibrd=EFOO"}, R"(unknown error in --fault: "EFOO")"},
    {"FaultErrorInLowerCase", {"--fault", "ibrd=timo"}, R"(unknown error in --fault: "timo")"},
    {"FaultErrorMissing", {"--fault", "ibrd="}, R"(unknown error in --fault: "")"},
    {"FaultNumberZero", {"--fault", "ibrd#0=EABO"}, R"(bad call number in --fault: "0")"},
    {"FaultNumberEmpty", {"--fault", "ibrd#=EABO"}, R"(bad call number in --fault: "")"},
    {"FaultNumberNegative", {"--fault", "ibrd#-1=EABO"}, R"(bad call number in --fault: "-1")"},
    {"FaultNumberTooLarge",
     {"--fault", "ibrd#99999999999=EABO"},
     R"(bad call number in --fault: "99999999999")"},
    {"FlagWithValue", {"--real-time=yes"}, R"(unexpected value for --real-time: "yes")"},
    {"TraceFileEmpty", {"--trace="}, "empty file name for --trace"},
    {"ReplayFileEmpty", {"--replay", ""}, "empty file name for --replay"},
    {"MissingReplay", {"--replay"}, "missing value for --replay"},
    {"MissingLog", {"--log"}, "missing value for --log"},
    {"ReplayWithABench",
     {"--replay", "t", "--zaq", "1"},
     "--replay takes no other bench option but --real-time: the recording is the bench"},
    {"ReplayWithATrace",
     {"--trace", "--replay", "t"},
     "--replay takes no other bench option but --real-time: the recording is the bench"},
    {"HelpWithValue", {"--help=1"}, R"(unexpected value for --help: "1")"},
    {"VersionWithValue", {"--version=1"}, R"(unexpected value for --version: "1")"},
    // Control characters in a value are shown escaped, so a refusal stays one inert line.
    {"LineBreakInOption", {"--bo\ngus"}, R"(unknown option: "--bo\ngus")"},
    {"CarriageReturnInAddress", {"--zaq", "1\r"}, R"(bad address in --zaq: "1\r")"},
    {"EscapeInReply", {"--reply", "2=\x1B[2J\\q"}, R"(bad escape in --reply: "\x1B[2J\\q")"},
    {"EscapeInFaultCall",
     {"--fault", "\x1B]0;x\x07=EDVR"},
     R"(unknown call in --fault: "\x1B]0;x\x07")"},
};

class RefusedOptions : public ::testing::TestWithParam<Refused> {};

TEST_P(RefusedOptions, NameTheBadWord) {
    const Refused& refused = GetParam();
    EXPECT_EQ(sim::parseBenchOptions(refused.args).error, refused.error);
}

INSTANTIATE_TEST_SUITE_P(Options, RefusedOptions, ::testing::ValuesIn(kRefused), nameOf<Refused>);

// The words of the program alone: what to replay and where to keep the log.
TEST(ProgramWords, NameTheRecordingAndTheLogFile) {
    const struct {
        std::vector<std::string> args;
        std::optional<std::string> replay;
        std::optional<std::string> log;
        bool realTime;
    } table[] = {
        {{"--replay", "t.txt"}, "t.txt", std::nullopt, false},
        {{"--replay=t.txt", "--real-time", "--log", "l.txt"}, "t.txt", "l.txt", true},
        {{"--log=l.txt", "--xdp", "none"}, std::nullopt, "l.txt", false},
    };
    for (const auto& c : table) {
        const sim::ParsedOptions parsed = sim::parseBenchOptions(c.args);
        EXPECT_EQ(parsed.error, "");
        EXPECT_EQ(parsed.replayFile, c.replay);
        EXPECT_EQ(parsed.logFile, c.log);
        EXPECT_EQ(parsed.options.realTime, c.realTime);
    }
}

TEST(BenchUsage, ShowsEveryOptionWithAnExample) {
    const std::string usage = sim::benchUsage();
    for (const char* option : {"--zaq", "--xdp", "--reply", "--fault", "--real-time", "--trace",
                               "--replay", "--log", "--help", "--version"}) {
        EXPECT_NE(usage.find(std::string("  ") + option + " "), std::string::npos) << option;
        EXPECT_NE(usage.find(std::string("e.g. ") + option), std::string::npos) << option;
    }
}

TEST(BenchUsage, NamesEveryCallAndEveryErrorThatFaultTakes) {
    const std::string usage = sim::benchUsage();
    // The name as a word of its own, followed by a blank or the line's end.
    const auto namesWord = [&usage](std::string_view name) {
        const std::string word = " " + std::string(name);
        return usage.find(word + " ") != std::string::npos ||
               usage.find(word + "\n") != std::string::npos;
    };
    for (const gpib::CallRow& row : gpib::kCalls) EXPECT_TRUE(namesWord(row.name)) << row.name;
    for (const gpib::ErrorCode& error : gpib::kErrorCodes)
        EXPECT_TRUE(namesWord(error.name)) << error.name;
}

TEST(OptionWords, SplitAtBlanksWithQuotedWords) {
    using Words = std::vector<std::string>;
    const std::vector<std::pair<std::string, Words>> table = {
        {"", {}},
        {"   ", {}},
        {"  --zaq 5 \t--trace\n", {"--zaq", "5", "--trace"}},
        {"--reply '2=a b'", {"--reply", "2=a b"}},
        {"--reply=\"2=x  y\"", {"--reply=2=x  y"}},
        {"\"it's\" 'say \"hi\"'", {"it's", "say \"hi\""}},
        {"'' x", {"", "x"}},
        {"a'b'c", {"abc"}},
        {"--reply 2=\\r\\n", {"--reply", "2=\\r\\n"}},
    };
    for (const auto& [text, words] : table) {
        const std::optional<Words> split = sim::splitOptionWords(text);
        ASSERT_TRUE(split.has_value()) << text;
        EXPECT_EQ(*split, words) << text;
    }
}

TEST(OptionWords, RefuseAnUnclosedQuote) {
    EXPECT_EQ(sim::splitOptionWords("--reply '2=a b"), std::nullopt);
    EXPECT_EQ(sim::splitOptionWords("\"x"), std::nullopt);
}

}  // namespace
