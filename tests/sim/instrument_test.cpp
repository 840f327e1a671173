// The instruments' commands, queries and command errors, through the bench's bus.
#include <cstdio>
#include <optional>

#include <gtest/gtest.h>

#include "tests/support/bench_calls.h"
#include "tests/support/bench_words.h"

namespace {

using test_support::openDevice;
using test_support::readText;
using test_support::writeText;

// Sends text messages to two simulated modules over the bench's bus and checks what each one did.
// A row of kCommands or kQueries becomes one test, named by its name field, which builds a fresh
// bench, opens the row's address, sends the setup messages and then the message under test.
// Commands are judged by the module's own state and status register, read straight from the bench;
// queries are judged by the bytes and status of the read that follows. The last tests show how
// long a reply lives and what an address without an instrument does.
template <class Row>
std::string nameOf(const ::testing::TestParamInfo<Row>& info) {
    return info.param.name;
}

// A default BenchOptions places the two modules at these addresses, so the constants hold only for
// benches that do not move them.
constexpr int kZaq = 1;
constexpr int kXdp = 2;

// What a module has been set to, in a form easy to compare: "P10 0 P10 0" for the ZAQ-415 (range
// and millivolts of channel 0, then channel 1), the output byte for the XDP-926.
std::string stateOf(const sim::Bench& bench, int address) {
    // The module must be on the bench: xdp() is nullptr once the instrument has been left out.
    if (address == kXdp) return std::to_string(bench.xdp()->outputByte());
    const sim::Zaq415& zaq = *bench.zaq();
    char text[80];
    // %g drops trailing zeros, giving "10240" or "1.3", and keeps the sign of minus zero, which
    // lets the row for -0 expect "P10 -0 P10 0". It rounds to six significant digits, so a row's
    // expected voltage has to fit in six.
    std::snprintf(text, sizeof text, "%s %g %s %g", std::string(zaq.rangeCode(0)).c_str(),
                  zaq.outputMillivolts(0), std::string(zaq.rangeCode(1)).c_str(),
                  zaq.outputMillivolts(1));
    return text;
}

// Reads the register without using the bus, because a :STAT:EXT:COND? query clears the command
// error it reports and would also replace a reply still waiting.
int statusRegisterOf(const sim::Bench& bench, int address) {
    return address == kXdp ? bench.xdp()->statusRegister() : bench.zaq()->statusRegister();
}

// One row of the command table. Its address decides which module is opened, which state text is
// compared and which register is checked.
struct Command {
    std::string name;
    int address;
    std::vector<std::string> before;  // accepted commands that set the module up first
    // Sent with its full length, so a row may hold NULs and bytes above 0x7F.
    std::string message;
    std::optional<std::string> stateAfter;  // nullopt: refused, the state stays as it was
};

// GoogleTest finds this through argument-dependent lookup, so it has to stay in the namespace of
// Command. Without it a failing row would be shown as the raw bytes of the struct.
void PrintTo(const Command& command, std::ostream* out) {
    *out << command.name;
}

// The form is that of a good command, but the value has 100000 digits and lies far above any
// range, so it has to be refused. It must be defined before kCommands, which copies it while the
// globals are initialised in order of definition.
const std::string kLongMessage = ":OUT CH0," + std::string(100000, '1');

// Expected states start from a fresh module: both channels P10 at 0, output byte 0. Range limits
// are inclusive, so P10 takes 10240 but not 10240.0000000001. A number needs digits on both sides
// of its point and may have no plus sign, exponent or blank. Line n of the XDP-926 is bit n-1: LD8
// added to LD1 gives 128 + 1 = 129, and clearing LD2 from 255 gives 253. Explicit string lengths
// count the embedded NUL, as in the 21 characters plus NUL that make 22.
const std::vector<Command> kCommands = {
    // ZAQ-415 ranges.
    {"RangeBipolar10", kZaq, {}, ":CONF:OUT CH0,B10,V11", "B10 0 P10 0"},
    {"RangeNegative5OnChannel1", kZaq, {}, ":CONF:OUT CH1,N05,V11", "P10 0 N05 0"},
    {"RangePositive5", kZaq, {}, ":CONF:OUT CH0,P05,V11", "P05 0 P10 0"},
    {"RangeBipolar5", kZaq, {}, ":CONF:OUT CH1,B05,V11", "P10 0 B05 0"},
    {"RangeNegative10", kZaq, {}, ":CONF:OUT CH0,N10,V11", "N10 0 P10 0"},
    {"RangeBackToPositive10",
     kZaq,
     {":CONF:OUT CH0,N10,V11"},
     ":CONF:OUT CH0,P10,V11",
     "P10 0 P10 0"},
    {"RangeWithLineEnd", kZaq, {}, ":CONF:OUT CH1,B10,V11\r\n", "P10 0 B10 0"},
    {"RangeChannel2", kZaq, {}, ":CONF:OUT CH2,P10,V11", std::nullopt},
    {"RangeUnknownCode", kZaq, {}, ":CONF:OUT CH0,X10,V11", std::nullopt},
    {"RangeEmptyCode", kZaq, {}, ":CONF:OUT CH0,,V11", std::nullopt},
    {"RangeOtherMode", kZaq, {}, ":CONF:OUT CH0,P10,V12", std::nullopt},
    {"RangeWithoutMode", kZaq, {}, ":CONF:OUT CH0,P10", std::nullopt},
    {"RangeTrailingComma", kZaq, {}, ":CONF:OUT CH0,P10,V11,", std::nullopt},
    {"RangeLowerCase", kZaq, {}, ":conf:out ch0,p10,v11", std::nullopt},
    {"RangeEmbeddedNul", kZaq, {}, std::string(":CONF:OUT CH0,P10,V11\0", 22), std::nullopt},

    // ZAQ-415 outputs, at the edges of each range.
    {"OutputTopOfPositive10", kZaq, {}, ":OUT CH0,10240", "P10 10240 P10 0"},
    {"OutputTenthsOnChannel1", kZaq, {}, ":OUT CH1,1.3", "P10 0 P10 1.3"},
    {"OutputWholeWithZeroFraction", kZaq, {}, ":OUT CH0,10240.000", "P10 10240 P10 0"},
    {"OutputLeadingZeros", kZaq, {}, ":OUT CH0,000000000000000000005", "P10 5 P10 0"},
    {"OutputMinusZero", kZaq, {":OUT CH0,7"}, ":OUT CH0,-0", "P10 -0 P10 0"},
    {"OutputJustAbovePositive10", kZaq, {}, ":OUT CH0,10240.0000000001", std::nullopt},
    {"OutputBelowPositive10", kZaq, {}, ":OUT CH0,-0.5", std::nullopt},
    {"OutputHugeNumber", kZaq, {}, ":OUT CH0,99999999999999999999", std::nullopt},
    {"OutputTopOfPositive5", kZaq, {":CONF:OUT CH0,P05,V11"}, ":OUT CH0,5120", "P05 5120 P10 0"},
    {"OutputAbovePositive5", kZaq, {":CONF:OUT CH0,P05,V11"}, ":OUT CH0,5120.000001", std::nullopt},
    {"OutputBottomOfBipolar10",
     kZaq,
     {":CONF:OUT CH0,B10,V11"},
     ":OUT CH0,-10240",
     "B10 -10240 P10 0"},
    {"OutputBelowBipolar10", kZaq, {":CONF:OUT CH0,B10,V11"}, ":OUT CH0,-10240.1", std::nullopt},
    {"OutputAboveBipolar10", kZaq, {":CONF:OUT CH0,B10,V11"}, ":OUT CH0,10241", std::nullopt},
    {"OutputBottomOfBipolar5",
     kZaq,
     {":CONF:OUT CH1,B05,V11"},
     ":OUT CH1,-5120",
     "P10 0 B05 -5120"},
    {"OutputBelowBipolar5", kZaq, {":CONF:OUT CH1,B05,V11"}, ":OUT CH1,-5120.01", std::nullopt},
    {"OutputAboveBipolar5", kZaq, {":CONF:OUT CH1,B05,V11"}, ":OUT CH1,5121", std::nullopt},
    {"OutputTopOfNegative10", kZaq, {":CONF:OUT CH0,N10,V11"}, ":OUT CH0,0", "N10 0 P10 0"},
    {"OutputAboveNegative10", kZaq, {":CONF:OUT CH0,N10,V11"}, ":OUT CH0,0.1", std::nullopt},
    {"OutputBottomOfNegative10",
     kZaq,
     {":CONF:OUT CH0,N10,V11"},
     ":OUT CH0,-10240",
     "N10 -10240 P10 0"},
    {"OutputBelowNegative10", kZaq, {":CONF:OUT CH0,N10,V11"}, ":OUT CH0,-10240.5", std::nullopt},
    {"OutputBottomOfNegative5",
     kZaq,
     {":CONF:OUT CH1,N05,V11"},
     ":OUT CH1,-5117.5",
     "P10 0 N05 -5117.5"},
    {"OutputBelowNegative5", kZaq, {":CONF:OUT CH1,N05,V11"}, ":OUT CH1,-5121", std::nullopt},
    {"OutputOnlyItsOwnChannelRange", kZaq, {":CONF:OUT CH1,N05,V11"}, ":OUT CH0,-1", std::nullopt},
    {"OutputWithLineEnd", kZaq, {}, ":OUT CH1,5\r\n", "P10 0 P10 5"},
    {"OutputNoNumber", kZaq, {}, ":OUT CH0,", std::nullopt},
    {"OutputPointWithoutFraction", kZaq, {}, ":OUT CH0,1.", std::nullopt},
    {"OutputPointWithoutWhole", kZaq, {}, ":OUT CH0,.5", std::nullopt},
    {"OutputExponent", kZaq, {}, ":OUT CH0,1e3", std::nullopt},
    {"OutputPlusSign", kZaq, {}, ":OUT CH0,+5", std::nullopt},
    {"OutputLeadingBlank", kZaq, {}, ":OUT CH0, 5", std::nullopt},
    {"OutputTrailingBlank", kZaq, {}, ":OUT CH0,5 ", std::nullopt},
    {"OutputDoubleMinus", kZaq, {}, ":OUT CH0,--5", std::nullopt},
    {"OutputHexadecimal", kZaq, {}, ":OUT CH0,0x10", std::nullopt},
    {"OutputInfinity", kZaq, {}, ":OUT CH0,inf", std::nullopt},
    {"OutputNoChannel", kZaq, {}, ":OUT 5", std::nullopt},
    {"OutputVeryLong", kZaq, {}, kLongMessage, std::nullopt},
    {"DigitalCommandToAnalogModule", kZaq, {}, ":OUT BYTE0,0,5", std::nullopt},
    {"EmptyMessageToAnalogModule", kZaq, {}, "", std::nullopt},
    {"BinaryMessageToAnalogModule",
     kZaq,
     {},
     std::string("\0\xFF\x80:OUT CH0,1", 13),
     std::nullopt},

    // XDP-926 output byte and lines.
    {"ByteHighest", kXdp, {}, ":OUT BYTE0,0,255", "255"},
    {"ByteZero", kXdp, {":OUT BYTE0,0,9"}, ":OUT BYTE0,0,0", "0"},
    {"ByteLeadingZeros", kXdp, {}, ":OUT BYTE0,0,007", "7"},
    {"ByteWithLineEnd", kXdp, {}, ":OUT BYTE0,0,33\n", "33"},
    {"ByteTooHigh", kXdp, {}, ":OUT BYTE0,0,256", std::nullopt},
    {"ByteNegative", kXdp, {}, ":OUT BYTE0,0,-5", std::nullopt},
    {"ByteFraction", kXdp, {}, ":OUT BYTE0,0,12.5", std::nullopt},
    {"ByteEmpty", kXdp, {}, ":OUT BYTE0,0,", std::nullopt},
    {"ByteOverflowingInt", kXdp, {}, ":OUT BYTE0,0,99999999999", std::nullopt},
    {"ByteOtherPort", kXdp, {}, ":OUT BYTE1,0,5", std::nullopt},
    {"ByteOtherBank", kXdp, {}, ":OUT BYTE0,1,5", std::nullopt},
    {"LineOneOn", kXdp, {}, ":OUT LD1,0,1", "1"},
    {"LineEightOn", kXdp, {":OUT LD1,0,1"}, ":OUT LD8,0,1", "129"},
    {"LineOffClearsOnlyItsBit", kXdp, {":OUT BYTE0,0,255"}, ":OUT LD2,0,0", "253"},
    {"LineOnAlreadyOn", kXdp, {":OUT BYTE0,0,4"}, ":OUT LD3,0,1", "4"},
    {"LineZero", kXdp, {}, ":OUT LD0,0,1", std::nullopt},
    {"LineNine", kXdp, {}, ":OUT LD9,0,1", std::nullopt},
    {"LineTen", kXdp, {}, ":OUT LD10,0,1", std::nullopt},
    {"LineStateTwo", kXdp, {}, ":OUT LD3,0,2", std::nullopt},
    {"LineOtherBank", kXdp, {}, ":OUT LD3,1,1", std::nullopt},
    {"LineTrailingBlank", kXdp, {}, ":OUT LD3,0,1 ", std::nullopt},
    {"AnalogCommandToDigitalModule", kXdp, {}, ":OUT CH0,5", std::nullopt},
    {"EmptyMessageToDigitalModule", kXdp, {}, "", std::nullopt},
};

// Holds no state of its own; it carries the Command parameter, and each test makes its own bench.
class ModuleCommand : public ::testing::TestWithParam<Command> {};

// A refusal has to show in two places: the state is unchanged and the register equals
// kCommandError.
TEST_P(ModuleCommand, IsCarriedOutOrSetsTheCommandError) {
    const Command& command = GetParam();
    sim::Bench bench(sim::BenchOptions{});
    const int ud = openDevice(bench, command.address);
    for (const std::string& message : command.before) writeText(bench, ud, message);
    // The setup must have been accepted in full. An error left by it would be taken for the
    // verdict on the message under test.
    ASSERT_EQ(statusRegisterOf(bench, command.address), 0);
    // Taken after the setup, so a refused message is measured against what the setup left, for
    // instance "B10 0 P10 0" in OutputBelowBipolar10.
    const std::string stateBefore = stateOf(bench, command.address);

    // The transfer itself completes even for a refused or empty message. The bus status says
    // nothing of the module's verdict, which is why the register is checked as well.
    EXPECT_EQ(writeText(bench, ud, command.message), gpib::sta::CMPL);
    EXPECT_EQ(stateOf(bench, command.address), command.stateAfter.value_or(stateBefore));
    EXPECT_EQ(statusRegisterOf(bench, command.address),
              command.stateAfter ? 0 : sim::Module::kCommandError);
}

// The row names become part of the test names, so they have to be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Instruments, ModuleCommand, ::testing::ValuesIn(kCommands),
                         nameOf<Command>);

struct Query {
    std::string name;
    int address;
    // Unlike the setup of a Command, these may be queries or messages that are meant to be
    // refused.
    std::vector<std::string> before;
    std::string query;
    std::optional<std::string> reply;  // nullopt: nothing is queued and the read times out
};

void PrintTo(const Query& query, std::ostream* out) {
    *out << query.name;
}

// Replies end in CR LF. The XDP-926 reads its own output byte back: LD1, LD8 and LD3 give 1 + 128
// + 4 = 133, and turning LD3 off leaves 129. The ZAQ-415 still answers IN0 after an output of 255.
// A query may end in CR LF or in a linefeed, but a blank before it or lower case makes it unknown.
const std::vector<Query> kQueries = {
    {"AnalogStatusAtStart", kZaq, {}, ":STAT:EXT:COND?", "0\r\n"},
    {"AnalogStatusAfterCommandError", kZaq, {":OUT CH0,99999"}, ":STAT:EXT:COND?", "1\r\n"},
    {"AnalogStatusReadClearsCommandError",
     kZaq,
     {"FOO", ":STAT:EXT:COND?"},
     ":STAT:EXT:COND?",
     "0\r\n"},
    {"AnalogStatusAfterGoodCommand", kZaq, {":OUT CH0,5"}, ":STAT:EXT:COND?", "0\r\n"},
    {"AnalogInputPort", kZaq, {":OUT CH0,255"}, ":INPUT? BYTE0", "IN0\r\n"},
    {"QueryWithLineEnd", kZaq, {}, ":STAT:EXT:COND?\r\n", "0\r\n"},
    {"QueryWithLinefeed", kZaq, {}, ":INPUT? BYTE0\n", "IN0\r\n"},
    {"DigitalStatusAfterCommandError", kXdp, {":OUT LD9,0,1"}, ":STAT:EXT:COND?", "1\r\n"},
    {"DigitalInputFollowsByte", kXdp, {":OUT BYTE0,0,165"}, ":INPUT? BYTE0", "IN165\r\n"},
    {"DigitalInputFollowsLines",
     kXdp,
     {":OUT LD1,0,1", ":OUT LD8,0,1", ":OUT LD3,0,1", ":OUT LD3,0,0"},
     ":INPUT? BYTE0",
     "IN129\r\n"},
    {"DigitalInputKeepsByteAfterRefusal",
     kXdp,
     {":OUT BYTE0,0,7", ":OUT BYTE0,0,256"},
     ":INPUT? BYTE0",
     "IN7\r\n"},
    {"UnknownQuery", kZaq, {}, ":FOO?", std::nullopt},
    {"LowerCaseQuery", kZaq, {}, ":stat:ext:cond?", std::nullopt},
    {"QueryWithLeadingBlank", kXdp, {}, " :STAT:EXT:COND?", std::nullopt},
    {"OtherInputPort", kXdp, {}, ":INPUT? BYTE1", std::nullopt},
};

class ModuleQuery : public ::testing::TestWithParam<Query> {};

TEST_P(ModuleQuery, QueuesItsReply) {
    const Query& query = GetParam();
    sim::Bench bench(sim::BenchOptions{});
    const int ud = openDevice(bench, query.address);
    for (const std::string& message : query.before) {
        writeText(bench, ud, message);
        // Takes the reply to a setup query away before the query under test. After a plain command
        // there is nothing to take and the read times out; that leaves the module's register
        // alone, so AnalogStatusAfterCommandError still gets its 1.
        readText(bench, ud);
    }
    writeText(bench, ud, query.query);
    // ibsta describes the latest call, so this read has to be the last one before the checks.
    const std::string reply = readText(bench, ud);
    if (query.reply) {
        // END shows that the reply was finished within this one read, with nothing left over.
        EXPECT_EQ(bench.ibsta(), gpib::sta::END | gpib::sta::CMPL);
        EXPECT_EQ(reply, *query.reply);
    } else {
        // An unknown query queues nothing, so the read gives up with a timeout, and the register
        // holds the same error as after a refused command.
        EXPECT_EQ(bench.ibsta(), gpib::sta::ERR | gpib::sta::TIMO | gpib::sta::CMPL);
        EXPECT_EQ(statusRegisterOf(bench, query.address), sim::Module::kCommandError);
    }
}

INSTANTIATE_TEST_SUITE_P(Instruments, ModuleQuery, ::testing::ValuesIn(kQueries), nameOf<Query>);

TEST(ModuleReplies, ANewMessageReplacesAnUnreadReply) {
    sim::Bench bench(sim::BenchOptions{});
    const int ud = openDevice(bench, kXdp);
    writeText(bench, ud, ":OUT BYTE0,0,12");
    writeText(bench, ud, ":STAT:EXT:COND?");
    // This reply takes the place of the unread "0\r\n" from the status query. A module holds one
    // reply, not a queue, so the second read comes back empty with EABO.
    writeText(bench, ud, ":INPUT? BYTE0");
    EXPECT_EQ(readText(bench, ud), "IN12\r\n");
    EXPECT_EQ(readText(bench, ud), "");
    EXPECT_EQ(bench.iberr(), gpib::err::EABO);
}

TEST(ModuleReplies, AReplyWaitsForTheNextDescriptorOfTheSameAddress) {
    sim::Bench bench(sim::BenchOptions{});
    const int first = openDevice(bench, kXdp);
    writeText(bench, first, ":OUT BYTE0,0,3");
    writeText(bench, first, ":INPUT? BYTE0");
    // Closing the descriptor does not drop the reply: it stays with the instrument at the address,
    // and a descriptor opened later can fetch it.
    bench.ibonl(first, 0);
    const int second = openDevice(bench, kXdp);
    EXPECT_EQ(readText(bench, second), "IN3\r\n");
}

TEST(ModuleReplies, InstrumentsMoveAndGoAway) {
    sim::Bench bench(test_support::benchOptions({"--zaq", "7", "--xdp", "none"}));
    EXPECT_EQ(bench.xdp(), nullptr);
    const int zaq = openDevice(bench, 7);
    writeText(bench, zaq, ":INPUT? BYTE0");
    EXPECT_EQ(readText(bench, zaq), "IN0\r\n");
    // These are the default addresses, now without an instrument. A descriptor can still be opened
    // there; it is the write that fails, with ENOL because no device listens, and without TIMO.
    for (const int empty : {1, 2}) {
        EXPECT_EQ(writeText(bench, openDevice(bench, empty), ":STAT:EXT:COND?"),
                  gpib::sta::ERR | gpib::sta::CMPL);
        EXPECT_EQ(bench.iberr(), gpib::err::ENOL);
    }
}

}  // namespace
