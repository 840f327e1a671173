// The bench's control lines: what each does to the bench as its callers see it, and the
// refusals, each naming the bad word and changing nothing.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "gpib/driver_names.h"
#include "sim/bench.h"
#include "sim/control_line.h"
#include "tests/support/bench_calls.h"
#include "tests/support/bench_words.h"
#include "text/quote_bytes.h"

namespace {

namespace sta = gpib::sta;
using test_support::openDevice;
using test_support::readText;
using test_support::writeText;

// The ZAQ-415 at 1, the XDP-926 at 2 with its outputs at 7, a bare device at 5.
class SteeredBench {
public:
    // The reply option is what puts a bare device at 5. The opening order follows kAddresses, so
    // descriptors_[1] belongs to address 2. All opening and writing ends here, so a fault set
    // afterwards by a control line is left for the calls that picture() makes.
    SteeredBench() : bench(test_support::benchOptions({"--reply", "5=FIVE"})) {
        for (const int address : kAddresses) descriptors_.push_back(openDevice(bench, address));
        writeText(bench, descriptors_[1], ":OUT BYTE0,0,7");
    }

    // What the callers see: at each address, whether ibln finds a listener and what a query
    // reads (or the iberr of its failing call); then whether SRQ is asserted.
    std::string picture() {
        // The addresses are visited in the order of kAddresses, so a single fault on the next call
        // shows at address 1 and leaves 2 and 5 as they were.
        std::string seen;
        for (std::size_t i = 0; i < kAddresses.size(); ++i) {
            // Starts at zero so that an ibln that fails without reporting a listener reads as
            // unheard: "fault next ibln=EARG" gives "1:unheard IN0", since the query after it
            // still works.
            short listener = 0;
            bench.ibln(0, kAddresses[i], 0, &listener);
            seen += std::to_string(kAddresses[i]) + (listener ? ":" : ":unheard ") +
                    query(descriptors_[i]) + " ";
        }
        // Asked last, after the queries, so the picture also shows that reading the devices leaves
        // a service request asserted.
        short requested = 0;
        bench.TestSRQ(0, &requested);
        return seen + (requested ? "SRQ" : "-");
    }

    std::string query(int ud) {
        // A failed write ends the query before any read, so the name returned is the error of the
        // write and a fault waiting for ibrd is not used up. With "fault next ibwrt=ENOL" the
        // first query returns "ENOL".
        if (writeText(bench, ud, ":INPUT? BYTE0") & sta::ERR) return errorName();
        std::string reply = readText(bench, ud);
        // The text alone cannot tell a failed read from an empty reply, so the status is checked
        // before the text is used.
        if (bench.ibsta() & sta::ERR) return errorName();
        while (!reply.empty() && (reply.back() == '\n' || reply.back() == '\r')) reply.pop_back();
        return reply;
    }

    std::string errorName() const {
        // A code without a name becomes "?", which matches no expected picture and so fails the
        // row instead of throwing.
        return std::string(gpib::errorName(bench.iberr()).value_or("?"));
    }

    // Public because the tests hand it to applyControlLine themselves. It is declared before
    // descriptors_, so it is ready when the constructor's body opens devices on it.
    sim::Bench bench;

private:
    // The order counts: picture() prints in it, and descriptors_ is indexed by it.
    static constexpr std::array<int, 3> kAddresses{1, 2, 5};
    std::vector<int> descriptors_;
};

// The state the constructor leaves. The XDP-926 reads IN7 because its inputs follow the outputs
// set to 7 until an input line holds them; the final "-" means that SRQ is not asserted.
const std::string kUnchanged = "1:IN0 2:IN7 5:FIVE -";

// One control line with its exact answer and the whole picture after it, so a change at an address
// the line did not name fails the row too.
struct Row {
    const char* line;
    std::string answer;
    std::string picture;
    // Each of these must be answered "ok", or the test stops before the line under test.
    std::vector<std::string> before = {};  // lines taken first
};

void PrintTo(const Row& row, std::ostream* out) {
    *out << text::quoteBytes(row.line);
}

class ControlLine : public ::testing::TestWithParam<Row> {};

// Each row gets a bench of its own, so no held input, absence or fault carries over from one row
// to the next.
TEST_P(ControlLine, ChangesTheBenchOrNamesTheBadWord) {
    const Row& row = GetParam();
    SteeredBench steered;
    for (const std::string& line : row.before)
        ASSERT_EQ(sim::applyControlLine(steered.bench, line), "ok") << line;
    EXPECT_EQ(sim::applyControlLine(steered.bench, row.line), row.answer);
    // Compared for refused lines as well, which is how a refusal is shown to have changed nothing.
    EXPECT_EQ(steered.picture(), row.picture);
}

// State outlives absence: inputs set to 90 are still 90 once "present 2" brings the device back,
// and a request made before "absent 1" is hidden while the device is away and seen again after
// "present 1". Blanks, tabs and a CR LF around the words do not matter.
INSTANTIATE_TEST_SUITE_P(
    Taken, ControlLine,
    ::testing::Values(Row{"input 2 90", "ok", "1:IN0 2:IN90 5:FIVE -"},
                      Row{"input 1 255", "ok", "1:IN255 2:IN7 5:FIVE -"},
                      Row{"input 2 0", "ok", "1:IN0 2:IN0 5:FIVE -"},
                      Row{"  input\t2  90\r\n", "ok", "1:IN0 2:IN90 5:FIVE -"},
                      Row{"follow 2", "ok", kUnchanged, {"input 2 90"}},
                      Row{"srq 1", "ok", "1:IN0 2:IN7 5:FIVE SRQ"},
                      Row{"srq 5", "ok", "1:IN0 2:IN7 5:FIVE SRQ"},
                      Row{"absent 2", "ok", "1:IN0 2:unheard ENOL 5:FIVE -"},
                      Row{"absent 1", "ok", "1:unheard ENOL 2:IN7 5:FIVE -", {"srq 1"}},
                      Row{"present 2", "ok", kUnchanged, {"absent 2"}},
                      Row{"present 1", "ok", "1:IN0 2:IN7 5:FIVE SRQ", {"srq 1", "absent 1"}},
                      Row{"present 2", "ok", "1:IN0 2:IN90 5:FIVE -", {"input 2 90", "absent 2"}},
                      Row{"fault next ibrd=EABO", "ok", "1:EABO 2:IN7 5:FIVE -"},
                      Row{"fault next ibwrt=ENOL", "ok", "1:ENOL 2:IN7 5:FIVE -"},
                      Row{"fault next ibln=EARG", "ok", "1:unheard IN0 2:IN7 5:FIVE -"}));

// Expected answers are raw strings, so the \x1B in them is four visible characters, while the line
// itself holds the one control byte. Where a row has lines taken first, its picture is what those
// lines left: after "input 1 9" the refused "follow 1" must leave IN9 in place.
INSTANTIATE_TEST_SUITE_P(
    Refused, ControlLine,
    ::testing::Values(
        Row{"inptu 2 90", R"(unknown control word: "inptu")", kUnchanged},
        Row{"", R"(unknown control word: "")", kUnchanged},
        Row{"INPUT 2 90", R"(unknown control word: "INPUT")", kUnchanged},
        Row{"input 2", R"(input takes ADDR VALUE: "input 2")", kUnchanged},
        Row{"input 2 90 1", R"(input takes ADDR VALUE: "input 2 90 1")", kUnchanged},
        Row{"input 31 90", R"(bad address in input: "31")", kUnchanged},
        Row{"input two 90", R"(bad address in input: "two")", kUnchanged},
        Row{"input 2 256", R"(bad input lines in input: "256" (0..255))", kUnchanged},
        Row{"input 2 -1", R"(bad input lines in input: "-1" (0..255))", kUnchanged},
        Row{"input 2 0x5A", R"(bad input lines in input: "0x5A" (0..255))", kUnchanged},
        Row{"input 2 9\x1B", R"(bad input lines in input: "9\x1B" (0..255))", kUnchanged},
        Row{"input 3 90", "input: no device at address 3", kUnchanged},
        Row{"input 5 90", "input: no instrument at address 5", kUnchanged},
        Row{"follow 1",
            "follow: the inputs at address 1 are wired to no outputs",
            "1:IN9 2:IN7 5:FIVE -",
            {"input 1 9"}},
        Row{"follow 9", "follow: no device at address 9", kUnchanged},
        Row{"srq 9", "srq: no device at address 9", kUnchanged},
        Row{"srq 1",
            "srq: the device at address 1 is absent",
            "1:unheard ENOL 2:IN7 5:FIVE -",
            {"absent 1"}},
        Row{"absent", R"(absent takes ADDR: "absent")", kUnchanged},
        Row{"present 4", "present: no device at address 4", kUnchanged},
        Row{"fault next", R"(fault next takes CALL=CODE: "fault next")", kUnchanged},
        Row{"fault nxt ibrd=EABO", R"(unknown control word: "nxt")", kUnchanged},
        Row{"fault next ibrd", R"(missing '=' in fault next: "ibrd")", kUnchanged},
        Row{"fault next ibread=EABO", R"(unknown call in fault next: "ibread")", kUnchanged},
        Row{"fault next ibrd#2=EABO", R"(unknown call in fault next: "ibrd#2")", kUnchanged},
        Row{"fault next ibrd=EOOPS", R"(unknown error in fault next: "EOOPS")", kUnchanged}));

// Traces the two sources of the input byte: 165 is held by the control line, the later write of 3
// reaches the outputs only, and "follow 2" then makes the inputs read 3.
TEST(ControlLine, SetInputsStayUntilFollowThoughTheOutputsChange) {
    SteeredBench steered;
    sim::Bench& bench = steered.bench;
    // A second descriptor for the device that SteeredBench already opened; the held inputs belong
    // to the device, not to a descriptor.
    const int xdp = openDevice(bench, 2);
    ASSERT_EQ(sim::applyControlLine(bench, "input 2 165"), "ok");
    writeText(bench, xdp, ":OUT BYTE0,0,3");
    EXPECT_EQ(steered.query(xdp), "IN165");
    // Shows that the write did take effect, so IN165 above comes from the held inputs and not from
    // a lost write.
    EXPECT_EQ(bench.xdp()->outputByte(), 3);
    ASSERT_EQ(sim::applyControlLine(bench, "follow 2"), "ok");
    EXPECT_EQ(steered.query(xdp), "IN3");
}

// Three reads trace the order: the planned ENOL, then EBUS from the later of the two control
// lines, then no error. EABO, from the earlier line, is never seen.
TEST(ControlLine, AFaultNextStrikesOnlyTheNextCallOfItsKindAfterThePlannedOnes) {
    sim::Bench bench(test_support::benchOptions({"--fault", "ibrd#1=ENOL"}));
    const int zaq = openDevice(bench, 1);
    ASSERT_EQ(sim::applyControlLine(bench, "fault next ibrd=EABO"), "ok");
    ASSERT_EQ(sim::applyControlLine(bench, "fault next ibrd=EBUS"), "ok");
    // Makes one ibwrt and one ibrd, so each call of it moves the count of reads on by one. The
    // error code is taken only when ERR is set, as it has no meaning otherwise.
    const auto readError = [&] {
        writeText(bench, zaq, ":INPUT? BYTE0");
        readText(bench, zaq);
        return bench.ibsta() & sta::ERR ? bench.iberr() : 0;
    };
    EXPECT_EQ(readError(), gpib::err::ENOL) << "the planned fault's error comes first";
    EXPECT_EQ(readError(), gpib::err::EBUS);
    EXPECT_EQ(readError(), 0);
}

TEST(ControlLine, AServiceRequestWakesAWaitWithoutTimeout) {
    sim::Bench bench({});
    // Makes the board controller in charge, the state in which it watches SRQ.
    bench.ibsic(0);
    std::thread operatorLine([&bench] {
        // Gives the main thread time to be inside ibwait, so that the request has a sleeping call
        // to wake and is not simply found on entry.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        EXPECT_EQ(sim::applyControlLine(bench, "srq 2"), "ok");
    });
    // The mask has no TIMO, so no time limit ends this wait; if the request did not wake it, the
    // test would hang here.
    const int status = *bench.ibwait(0, sta::SRQI);
    operatorLine.join();
    // Keeping ERR in the mask makes the comparison fail if the wait ended with an error.
    EXPECT_EQ(status & (sta::SRQI | sta::ERR), sta::SRQI);
}

}  // namespace
