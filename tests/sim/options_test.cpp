// Reading the bench's option words: accepted forms, refusals, and splitting an option text.
#include <functional>
#include <optional>

#include <gtest/gtest.h>

#include "app/program_command_line.h"
#include "gpib/calls.h"
#include "gpib/driver_names.h"
#include "options/option_reader.h"
#include "sim/bench_options.h"

namespace {

using sim::BenchOptions;
using sim::Fault;

// The simulated panel's command line read as the program reads it: its words by the option table,
// then the bench's among them.
struct SimWords {
    // What the program's own reading gave; its words member is what the bench's reading takes
    // next.
    ProgramCommandLine line;
    // Stays at its defaults when the first reading failed, so it says something only when error is
    // empty.
    sim::BenchSetup bench;
    // The first error of the two readings, empty when both succeeded.
    std::string error;
};

// Runs both readings in the program's order. An error in the first ends it, so a row of the
// refused table gets the same text whichever reading refuses the words.
SimWords simWords(const std::vector<std::string>& words) {
    SimWords read{readProgramCommandLine(options::Program::simPanel, words), {}, {}};
    read.error = read.line.error;
    if (read.error.empty()) {
        // Reads the words the first step passed on, not the original ones, so the program's own
        // options are not refused here as foreign to the bench.
        read.bench = sim::readBenchSetup(read.line.words);
        read.error = read.bench.error;
    }
    return read;
}

// A case that must be read without error. Instead of a whole expected bench it holds a change to
// the defaults, so a row states only what its words are meant to affect.
struct Accepted {
    std::string name;
    std::vector<std::string> args;
    std::function<void(BenchOptions&)> change;  // what the words change from the defaults
    // Last and defaulted to false, so that only the rows for --help and --version need to give
    // them.
    bool help = false;
    bool version = false;
};

// Becomes the suffix of the test's name, where GoogleTest takes only letters, digits and
// underscores and wants no name twice; row names must keep to that.
template <class Row>
std::string nameOf(const ::testing::TestParamInfo<Row>& info) {
    return info.param.name;
}

void PrintTo(const Accepted& accepted, std::ostream* out) {
    *out << accepted.name;
}

// Values are given both as a separate word and attached with '=', since the two forms must give
// the same bench.
const std::vector<Accepted> kAccepted = {
    {"Nothing", {}, [](BenchOptions&) {}},
    {"AnalogAddress", {"--zaq", "5"}, [](BenchOptions& o) { o.zaqAddress = 5; }},
    {"AnalogAddressAttached", {"--zaq=5"}, [](BenchOptions& o) { o.zaqAddress = 5; }},
    {"AddressLeadingZero", {"--xdp", "07"}, [](BenchOptions& o) { o.xdpAddress = 7; }},
    {"AddressesAtTheEdges",
     {"--zaq", "0", "--xdp=30"},
     [](BenchOptions& o) {
         // The ends of the address range: 0 and 30 are taken, and 31 is refused in the table
         // further down.
         o.zaqAddress = 0;
         o.xdpAddress = 30;
     }},
    {"InstrumentsSwapped",
     {"--zaq", "2", "--xdp", "1"},
     [](BenchOptions& o) {
         // Each instrument moves to the other's default address. Reading "--zaq 2" alone gives two
         // instruments at address 2, so the clash can be judged only after all the words are read.
         o.zaqAddress = 2;
         o.xdpAddress = 1;
     }},
    {"BothAbsent",
     {"--zaq", "none", "--xdp=none"},
     [](BenchOptions& o) {
         // "none" empties the optional address, which is different from address 0.
         o.zaqAddress.reset();
         o.xdpAddress.reset();
     }},
    {"AbsentFreesTheAddress",
     {"--xdp", "none", "--zaq", "2"},
     [](BenchOptions& o) {
         // With the XDP-926 left out, address 2 is free, so the ZAQ-415 may take it without a
         // clash.
         o.zaqAddress = 2;
         o.xdpAddress.reset();
     }},
    {"Reply",
     {"--reply", "2=IN5\\r\\n"},
     [](BenchOptions& o) {
         // The doubled backslashes are C++ spelling: the option's text holds \r\n as four
         // characters, and reading it turns them into the two bytes CR and LF.
         o.replies = {{2, "IN5\r\n"}};
     }},
    {"ReplyEscapes",
     {"--reply=7=a\\tb\\\\c\\x41\\x7e\\n"},
     [](BenchOptions& o) {
         // Each kind of escape once: \t, a doubled backslash, \n, and hexadecimal in which \x41
         // gives A and \x7e gives ~, so small hex digits are accepted.
         o.replies = {{7, "a\tb\\cA~\n"}};
     }},
    {"ReplyEmpty",
     {"--reply", "3="},
     [](BenchOptions& o) {
         // An empty text after '=' is a valid reply; only a missing '=' is refused.
         o.replies = {{3, ""}};
     }},
    {"ReplyContainingEquals",
     {"--reply", "3=a=b"},
     [](BenchOptions& o) {
         // The first '=' ends the address and later ones belong to the text, so a reply may
         // contain the sign.
         o.replies = {{3, "a=b"}};
     }},
    {"ReplyBlanksKept",
     {"--reply", "3= a b "},
     [](BenchOptions& o) {
         // Blanks in a reply are data and are kept at both ends, whereas a blank in an address is
         // refused.
         o.replies = {{3, " a b "}};
     }},
    {"RepliesAtTwoAddresses",
     {"--reply", "3=x", "--reply", "4=y"},
     [](BenchOptions& o) {
         // The option may be repeated for different addresses and the replies add up in order; a
         // second one for the same address is refused.
         o.replies = {{3, "x"}, {4, "y"}};
     }},
    {"SecondaryAddressAndName",
     {"--sad", "2=96", "--name", "voltmeter=1"},
     [](BenchOptions& o) {
         // 96 is accepted here while the refused table turns 95 away, so the two rows hold the
         // lower edge of the secondary addresses.
         o.secondaryAddresses = {{2, 96}};
         o.deviceNames = {{"voltmeter", 1}};
     }},
    {"FaultOnEveryCall",
     {"--fault", "ibrd=EABO"},
     [](BenchOptions& o) {
         // The fields are the call, its number, the flag for TIMO alone, and the error code.
         // Number 0 stands for every call, which is why "#0" is refused when written out.
         o.faults = {Fault{gpib::Call::ibrd, 0, false, gpib::err::EABO}};
     }},
    {"FaultOnNthCall",
     {"--fault=ibwrt#3=TIMO"},
     [](BenchOptions& o) {
         // TIMO is a status bit and not an error code, so it sets the flag and leaves the code at
         // 0. "#3" limits the fault to the third ibwrt.
         o.faults = {Fault{gpib::Call::ibwrt, 3, true, 0}};
     }},
    {"SeveralFaults",
     {"--fault", "ibdev=ENEB", "--fault", "ibonl#12=ETAB"},
     [](BenchOptions& o) {
         // Faults keep the order of the words, and a number may have more than one digit.
         o.faults = {Fault{gpib::Call::ibdev, 0, false, gpib::err::ENEB},
                     Fault{gpib::Call::ibonl, 12, false, gpib::err::ETAB}};
     }},
    {"RealTime", {"--real-time"}, [](BenchOptions& o) { o.realTime = true; }},
    {"ServiceRequestAtOnce",
     {"--srq", "1"},
     [](BenchOptions& o) {
         // Without "#" the message count is 0, meaning at once; a written "1#0" is refused.
         o.serviceRequests = {{1, 0}};
     }},
    {"ServiceRequestsAtTwoAddresses",
     {"--zaq", "30", "--reply", "0=x", "--srq=30#1", "--srq", "0#12"},
     [](BenchOptions& o) {
         // Both addresses need a device before a request is accepted: moving the ZAQ-415 provides
         // 30, and the reply puts a bare device at 0.
         o.zaqAddress = 30;
         o.replies = {{0, "x"}};
         o.serviceRequests = {{30, 1}, {0, 12}};
     }},
    {"Help", {"--help"}, [](BenchOptions&) {}, true},
    {"Version", {"--version"}, [](BenchOptions&) {}, false, true},
};

class AcceptedOptions : public ::testing::TestWithParam<Accepted> {};

// Compares the whole options structure with the changed defaults, so a word that also altered
// something unrelated would fail its row.
TEST_P(AcceptedOptions, GiveTheirBench) {
    const Accepted& accepted = GetParam();
    const SimWords parsed = simWords(accepted.args);
    EXPECT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.line.help, accepted.help);
    EXPECT_EQ(parsed.line.version, accepted.version);
    // Starts from the same defaults as the reader, so the "Nothing" row checks that no words leave
    // them as they are.
    BenchOptions expected;
    accepted.change(expected);
    EXPECT_TRUE(parsed.bench.options == expected);
}

INSTANTIATE_TEST_SUITE_P(Options, AcceptedOptions, ::testing::ValuesIn(kAccepted),
                         nameOf<Accepted>);

// Every name of the driver's error codes (their numbers are held to the documentation in
// tests/gpib) gives its code.
TEST(FaultOptions, EveryErrorNameGivesItsCode) {
    // Goes through the driver's own table, so a code added there is tested without a new row here.
    for (const gpib::ErrorCode& error : gpib::kErrorCodes) {
        const std::string name(error.name);
        const int code = error.code;
        // Calls the bench's reader directly; the program's table plays no part in how a fault is
        // read.
        const sim::BenchSetup parsed = sim::parseBenchOptions({"--fault", "ibsic=" + name});
        ASSERT_EQ(parsed.error, "") << name;
        // An ASSERT, because the lines below index the first fault and would read past the end of
        // an empty list.
        ASSERT_EQ(parsed.options.faults.size(), 1u) << name;
        EXPECT_EQ(parsed.options.faults[0].code, code) << name;
        // Tells an error code from the TIMO form, which would leave the code at 0 as well.
        EXPECT_FALSE(parsed.options.faults[0].timoOnly) << name;
    }
}

TEST(FaultOptions, EveryDriverCallCanBeNamed) {
    // The cast needs the values of Call to run from 0 to kCallCount - 1 without gaps.
    for (std::size_t i = 0; i < gpib::kCallCount; ++i) {
        const auto call = static_cast<gpib::Call>(i);
        const std::string name(gpib::callName(call));
        const sim::BenchSetup parsed = sim::parseBenchOptions({"--fault", name + "#2=TIMO"});
        EXPECT_EQ(parsed.error, "") << name;
        // The inner parentheses are needed: the commas inside the braces would otherwise split the
        // macro's argument.
        EXPECT_TRUE((parsed.options.faults == std::vector<Fault>{Fault{call, 2, true, 0}})) << name;
    }
}

// A case that must be refused, with the complete error text, so a change of wording has to be made
// here too.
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
    {"ValueIsTheNextOption", {"--zaq", "--xdp", "3"}, "missing value for --zaq"},
    {"PlacedTwice", {"--zaq", "4", "--zaq", "6"}, "--zaq given twice"},
    {"RealTimeTwice", {"--real-time", "--real-time"}, "--real-time given twice"},
    {"TraceTwice", {"--trace", "--trace", "t"}, "--trace given twice"},
    {"ReplayTwice", {"--replay", "a", "--replay=b"}, "--replay given twice"},
    {"LogTwice", {"--log", "a", "--log", "b"}, "--log given twice"},
    {"HelpWithAnother", {"--help", "--zaq", "5"}, "--help stands alone, not with --zaq"},
    {"VersionAfterAnother", {"--xdp", "5", "--version"}, "--version stands alone, not with --xdp"},
    {"HelpAfterABadWord", {"--help", "--bogus"}, R"(unknown option: "--bogus")"},
    {"OptionOfTheRealPanel", {"--check"}, "--check is not an option of zaq415xdp926-sim"},
    {"ServiceRequestAddressTooHigh", {"--srq", "31"}, R"(bad address in --srq: "31")"},
    {"ServiceRequestAddressMissing", {"--srq", "#2"}, R"(bad address in --srq: "")"},
    {"ServiceRequestAddressSigned", {"--srq", "+1"}, R"(bad address in --srq: "+1")"},
    {"ServiceRequestCountZero", {"--srq", "1#0"}, R"(bad message count in --srq: "0")"},
    {"ServiceRequestCountEmpty", {"--srq", "1#"}, R"(bad message count in --srq: "")"},
    {"ServiceRequestCountNotANumber", {"--srq", "1#x"}, R"(bad message count in --srq: "x")"},
    {"ServiceRequestWhereNoDeviceIs", {"--srq", "9"}, "--srq: no device at address 9"},
    {"ServiceRequestOfAnInstrumentLeftOut",
     {"--xdp", "none", "--srq", "2"},
     "--srq: no device at address 2"},
    {"ServiceRequestTwiceAtOneAddress",
     {"--srq", "4", "--srq", "4#2"},
     "--srq given twice for address 4"},
    {"ReplyTwiceAtOneAddress",
     {"--reply", "3=x", "--reply", "3=z"},
     "--reply given twice for address 3"},
    {"SecondaryAddressOutOfRange", {"--sad", "2=95"}, "bad address in --sad: \"2=95\""},
    {"SecondaryAddressWhereNoDeviceIs", {"--sad", "9=96"}, "--sad: no device at address 9"},
    {"NameOfTheBoard", {"--name", "gpib0=1"}, "bad name or address in --name: \"gpib0=1\""},
    {"NameTwice", {"--name", "dmm=1", "--name", "dmm=2"}, "--name given twice for \"dmm\""},
    {"ToolWithTheReplay",
     {"--replay", "t", "--query", "1", "x"},
     "--query does not combine with --replay"},
    {"ToolWithTheLog", {"--clear", "1", "--log", "l"}, "--clear does not combine with --log"},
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
    {"ControlSocketMissing", {"--control"}, "missing value for --control"},
    {"ControlSocketEmpty", {"--control="}, "empty file name for --control"},
    {"ControlSocketTwice", {"--control", "a", "--control", "b"}, "--control given twice"},
    {"ControlWithTheReplay",
     {"--replay", "t", "--control", "s"},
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

// Only the error is compared; what was read before the bad word has no promised value.
TEST_P(RefusedOptions, NameTheBadWord) {
    const Refused& refused = GetParam();
    EXPECT_EQ(simWords(refused.args).error, refused.error);
}

INSTANTIATE_TEST_SUITE_P(Options, RefusedOptions, ::testing::ValuesIn(kRefused), nameOf<Refused>);

// The files the bench's host and the program write and read: the trace (on standard error
// without a file), the recording to replay and the log.
TEST(ProgramWords, NameTheTraceTheRecordingAndTheLogFile) {
    // The optionals keep two cases apart: nullopt means the option was not given, while an empty
    // trace name means it was given without a file. The other two options always need a name.
    const struct {
        std::vector<std::string> args;
        std::optional<std::string> trace;
        std::optional<std::string> replay;
        std::optional<std::string> log;
        bool realTime;
    } table[] = {
        {{"--trace"}, "", std::nullopt, std::nullopt, false},
        {{"--trace", "t.txt", "--real-time"}, "t.txt", std::nullopt, std::nullopt, true},
        {{"--trace=--t"}, "--t", std::nullopt, std::nullopt, false},
        {{"--trace", "--xdp", "none"}, "", std::nullopt, std::nullopt, false},
        {{"--replay", "t.txt"}, std::nullopt, "t.txt", std::nullopt, false},
        {{"--replay=t.txt", "--real-time", "--log", "l.txt"}, std::nullopt, "t.txt", "l.txt", true},
        {{"--log=l.txt", "--xdp", "none"}, std::nullopt, std::nullopt, "l.txt", false},
    };
    // In "--trace --xdp none" the next word begins with two dashes, so it is read as an option and
    // the trace stays without a file. Attached with '=', as in "--trace=--t", the same kind of
    // text is a file name.
    for (const auto& c : table) {
        SCOPED_TRACE(c.args.front());
        const SimWords parsed = simWords(c.args);
        EXPECT_EQ(parsed.error, "");
        // Both readings meet the trace option, so this line and the next one hold them to the same
        // result.
        EXPECT_EQ(parsed.bench.traceFile, c.trace);
        EXPECT_EQ(parsed.line.traceFile, c.trace);
        EXPECT_EQ(parsed.line.replayFile, c.replay);
        EXPECT_EQ(parsed.line.logFile, c.log);
        EXPECT_EQ(parsed.bench.options.realTime, c.realTime);
    }
}

// The bench's library reads the bench's words only.
TEST(ProgramWords, TheLibraryTakesNoneOfTheProgramsOwn) {
#ifdef _WIN32
    // The refusal names the library by its file name, which differs between the platforms.
    const std::string library = "gpib-sim.dll";
#else
    const std::string library = "libgpib-sim.so";
#endif
    // All of these are options the program knows, so they must be refused as not belonging to the
    // library and not as unknown. The "x" after each gives a value to those that need one, so that
    // a missing value cannot be the reason.
    for (const char* word : {"--help", "--version", "--replay", "--log", "--query", "--check"}) {
        SCOPED_TRACE(word);
        EXPECT_EQ(sim::parseBenchOptions({word, "x"}).error,
                  std::string(word) + " is not an option of " + library);
    }
    const sim::BenchSetup parsed =
        sim::parseBenchOptions({"--xdp", "5", "--trace", "--control", "bench.control"});
    EXPECT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.options.xdpAddress, 5);
    // Asked for, but without a file: the word after --trace is the next option, and --control
    // still gets its own value.
    EXPECT_EQ(parsed.traceFile, "");
    EXPECT_EQ(parsed.controlSocket, "bench.control");
    EXPECT_EQ(simWords({"--control=s"}).bench.controlSocket, "s") << "the panel takes it too";
}

}  // namespace

namespace {

// A tool of the simulated panel runs on the bench its options set up, and may be traced.
TEST(ProgramWords, AToolTakesTheBenchAndTheTrace) {
    // --query takes two words, the address and the text to send. Bench options stand on both sides
    // of it, so the reader must take exactly those two and go on with --trace.
    const SimWords parsed =
        simWords({"--xdp", "5", "--query", "5", ":INPUT? BYTE0", "--trace", "t"});
    EXPECT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.bench.options.xdpAddress, 5);
    EXPECT_EQ(parsed.bench.traceFile, "t");
    // Compares the kind, the address and the text together; the address stays 5, the one that
    // --xdp gives the instrument on this bench.
    EXPECT_EQ(parsed.line.tool,
              (options::ToolRequest{options::ToolRequest::Kind::query, 5, ":INPUT? BYTE0"}));
}

}  // namespace
