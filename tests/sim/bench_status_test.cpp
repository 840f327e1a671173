// The status triple (ibsta, iberr, ibcntl) and the returned value of the bench's driver calls in
// each situation: successes, transfers, refusals and planned faults.
#include <cerrno>
#include <functional>
#include <stdexcept>

#include <gtest/gtest.h>

#include "tests/support/bench_calls.h"
#include "tests/support/bench_words.h"

namespace {

using test_support::openDevice;
using test_support::readText;
using test_support::writeText;
namespace sta = gpib::sta;
namespace err = gpib::err;

// Makes driver calls on a simulated bench and checks what the last one returned and the status it
// left in ibsta, iberr and ibcntl. A row of the table holds the bench's option words, a function
// making the calls and the four expected numbers; BenchStatus builds a new bench for each row, so
// descriptor numbers and fault counts start afresh. A second set of rows pairs descriptors that
// are not open with the calls that take one. The tests at the end check the list of open
// descriptors, the refusal of a shared address and the bytes a read leaves alone.
constexpr int kCmpl = sta::CMPL;
// What board calls report once ibsic has made the board controller in charge. Device descriptors
// show plain CMPL even then.
constexpr int kBoardCmpl = sta::CMPL | sta::CIC | sta::ATN;
// END marks a read that stopped at the reply's last byte or at the end-of-string character. A read
// that stopped because its count was used up, with bytes still waiting, lacks it.
constexpr int kEndCmpl = sta::END | sta::CMPL;
// A read that got no byte in time; these rows go with EABO in iberr.
constexpr int kTimedOut = sta::ERR | sta::TIMO | sta::CMPL;
constexpr int kFailed = sta::ERR | sta::CMPL;
constexpr int kInputQueryLength = 13;  // ":INPUT? BYTE0"; the XDP-926 at 2 answers "IN0\r\n"

// One row of the table. The status fields describe the last call made by calls; the results of
// earlier calls in the same function are not checked.
struct Situation {
    // Becomes part of the test's name, so it must be unique within its set and hold only letters,
    // digits and underscores.
    std::string name;
    // Option words for test_support::benchOptions, such as "--fault" and its plan; empty for a
    // bench with no options given.
    std::vector<std::string> options;
    std::function<int(sim::Bench&)> calls;  // returns what the last call returned
    // Equal to ibsta except where a device is opened: there it is the new descriptor, or -1 on
    // failure.
    int returned;
    int ibsta;
    int iberr;
    // Bytes moved by a read or write, 0 where none were. On a descriptor that is not open it is
    // EBADF instead.
    long ibcntl;
};

// GoogleTest finds this by the type's namespace when it prints a parameter; without it a failure
// would show the raw bytes of the struct.
void PrintTo(const Situation& situation, std::ostream* out) {
    *out << situation.name;
}

// Leaves the reply waiting at address 2 and returns the descriptor to read it with. The results of
// the open and the write are ignored on purpose of use: rows that plan a fault for ibwrt go
// through here too and see its effect in the read that follows.
int queryInputPort(sim::Bench& bench) {
    const int ud = openDevice(bench, 2);
    writeText(bench, ud, ":INPUT? BYTE0");
    return ud;
}

// Reads at most count (<= 100) bytes into a buffer of the call's own.
int readUpTo(sim::Bench& bench, int ud, long count) {
    // The bytes received are dropped, as the rows judge only the status; the last test of the file
    // looks at the buffer's content.
    char buffer[100];
    return bench.ibrd(ud, buffer, count);
}

// Descriptor 0 is the board and devices are numbered from 16, so the first open on a new bench
// returns 16, whether or not an instrument is at the address. In each row the four numbers after
// the function are returned, ibsta, iberr and ibcntl, in that order.
const std::vector<Situation> kSituations = {
    // Descriptors.
    {"OpenDevice",
     {},
     [](sim::Bench& b) { return b.ibdev(0, 2, 0, 12, 1, 0x80D); },
     16,
     kCmpl,
     0,
     0},
    {"OpenWithoutInstrumentThere",
     {},
     [](sim::Bench& b) { return b.ibdev(0, 9, 0, 12, 1, 0); },
     16,
     kCmpl,
     0,
     0},
    {"SecondOpenGetsNextNumber",
     {},
     [](sim::Bench& b) {
         // Takes 16, so the open that is checked returns 17.
         openDevice(b, 1);
         return openDevice(b, 2);
     },
     17,
     kCmpl,
     0,
     0},
    {"ClosedNumberIsReused",
     {},
     [](sim::Bench& b) {
         openDevice(b, 1);
         openDevice(b, 2);
         // Frees 16 while 17 stays open. The next open returns 16 and not 18: the lowest free
         // number is given out.
         b.ibonl(16, 0);
         return openDevice(b, 3);
     },
     16,
     kCmpl,
     0,
     0},
    {"SecondaryAddressLowest",
     {},
     [](sim::Bench& b) { return b.ibdev(0, 2, 0x60, 12, 1, 0); },
     16,
     kCmpl,
     0,
     0},
    {"SecondaryAddressHighest",
     {},
     [](sim::Bench& b) { return b.ibdev(0, 2, 0x7E, 12, 1, 0); },
     16,
     kCmpl,
     0,
     0},
    {"TimeoutCodesAtTheirEdges",
     {},
     [](sim::Bench& b) {
         // Codes 0 and 17 are the lowest and highest accepted. The second open returns 17 only if
         // this first one succeeded and took 16, so the one expected number covers both.
         b.ibdev(0, 2, 0, 0, 1, 0);
         return b.ibdev(0, 30, 0, 17, 1, 0);
     },
     17,
     kCmpl,
     0,
     0},
    {"AllDescriptorsInUse",
     {},
     [](sim::Bench& b) {
         // Uses up 16 to 1039. The next open finds no number left and returns -1 with EDVR, and
         // without CMPL.
         for (int i = 0; i < 1024; ++i) b.ibdev(0, 2, 0, 12, 1, 0);
         return b.ibdev(0, 2, 0, 12, 1, 0);
     },
     -1,
     sta::ERR,
     err::EDVR,
     0},
    {"FreedDescriptorAfterAllInUse",
     {},
     [](sim::Bench& b) {
         for (int i = 0; i < 1024; ++i) b.ibdev(0, 2, 0, 12, 1, 0);
         // Opens the only gap among 1024 numbers, well inside the range, so the next open has to
         // return 500.
         b.ibonl(500, 0);
         return b.ibdev(0, 2, 0, 12, 1, 0);
     },
     500,
     kCmpl,
     0,
     0},

    // Settings.
    {"SetDeviceEos",
     {},
     [](sim::Bench& b) { return b.ibeos(openDevice(b, 2), 0x40A); },
     kCmpl,
     kCmpl,
     0,
     0},
    {"SetDeviceTimeout",
     {},
     [](sim::Bench& b) { return b.ibtmo(openDevice(b, 2), 12); },
     kCmpl,
     kCmpl,
     0,
     0},
    {"ConfigureReaddressing",
     {},
     [](sim::Bench& b) { return b.ibconfig(openDevice(b, 2), 6, 1); },
     kCmpl,
     kCmpl,
     0,
     0},
    {"ConfigureBoardAutopoll",
     {},
     [](sim::Bench& b) { return b.ibconfig(0, 7, 0); },
     kCmpl,
     kCmpl,
     0,
     0},
    {"ConfigureBoardEosRead",
     {},
     [](sim::Bench& b) { return b.ibconfig(0, 12, 1); },
     kCmpl,
     kCmpl,
     0,
     0},
    {"ConfigureBoardEosWrite",
     {},
     [](sim::Bench& b) { return b.ibconfig(0, 13, 1); },
     kCmpl,
     kCmpl,
     0,
     0},
    {"ConfigureBoardTimeout",
     {},
     [](sim::Bench& b) { return b.ibconfig(0, 3, 13); },
     kCmpl,
     kCmpl,
     0,
     0},
    {"ConfigureBoardEosChar",
     {},
     [](sim::Bench& b) { return b.ibconfig(0, 0x25, 10); },
     kCmpl,
     kCmpl,
     0,
     0},
    {"OnlineAgainChangesNothing",
     {},
     [](sim::Bench& b) { return b.ibonl(openDevice(b, 2), 1); },
     kCmpl,
     kCmpl,
     0,
     0},
    {"TakeOffline",
     {},
     [](sim::Bench& b) { return b.ibonl(openDevice(b, 2), 0); },
     kCmpl,
     kCmpl,
     0,
     0},

    // Board calls and interface clear.
    {"InterfaceClear", {}, [](sim::Bench& b) { return b.ibsic(0); }, kBoardCmpl, kBoardCmpl, 0, 0},
    {"BoardCallAfterInterfaceClear",
     {},
     [](sim::Bench& b) {
         // On a new bench the same ibconfig reports plain CMPL; the interface clear before it adds
         // CIC and ATN.
         b.ibsic(0);
         return b.ibconfig(0, 12, 1);
     },
     kBoardCmpl,
     kBoardCmpl,
     0,
     0},
    {"BoardStaysControllerAcrossCycles",
     {},
     [](sim::Bench& b) {
         b.ibsic(0);
         // Opens and closes a device in between, to show that this does not take the controller
         // bits from the board.
         b.ibonl(openDevice(b, 2), 0);
         return b.ibtmo(0, 12);
     },
     kBoardCmpl,
     kBoardCmpl,
     0,
     0},
    {"DeviceCallAfterInterfaceClear",
     {},
     [](sim::Bench& b) {
         // The board has CIC and ATN after this, yet the device call below reports CMPL alone: the
         // bits belong to calls on the board.
         b.ibsic(0);
         return b.ibtmo(openDevice(b, 2), 12);
     },
     kCmpl,
     kCmpl,
     0,
     0},
    {"BoardOnlineAfterRefusedOffline",
     {},
     [](sim::Bench& b) {
         b.ibonl(0, 0);
         return b.ibonl(0, 1);
     },
     kCmpl,
     kCmpl,
     0,
     0},

    // Writes.
    {"Write",
     {},
     [](sim::Bench& b) { return writeText(b, openDevice(b, 2), ":OUT BYTE0,0,5"); },
     kCmpl,
     kCmpl,
     0,
     14},
    {"WriteEmptyMessage",
     {},
     [](sim::Bench& b) { return b.ibwrt(openDevice(b, 2), "", 0); },
     kCmpl,
     kCmpl,
     0,
     0},
    {"WriteNoListener",
     {},
     [](sim::Bench& b) { return writeText(b, openDevice(b, 9), ":OUT BYTE0,0,5"); },
     kFailed,
     kFailed,
     err::ENOL,
     0},
    {"WriteToAbsentInstrument",
     {"--xdp", "none"},
     [](sim::Bench& b) { return writeText(b, openDevice(b, 2), ":OUT BYTE0,0,5"); },
     kFailed,
     kFailed,
     err::ENOL,
     0},
    {"WriteOnBoardBeforeInterfaceClear",
     {},
     [](sim::Bench& b) { return writeText(b, 0, ":OUT BYTE0,0,5"); },
     sta::ERR | sta::CMPL,
     sta::ERR | sta::CMPL,
     err::ECIC,
     0},
    {"WriteOnBoardWithNoListener",
     {},
     [](sim::Bench& b) {
         // Without this the write fails with ECIC, as in the row above. With it the write gets as
         // far as looking for a listener, fails with ENOL, and shows CIC but not ATN.
         b.ibsic(0);
         return writeText(b, 0, ":OUT BYTE0,0,5");
     },
     kFailed | sta::CIC,
     kFailed | sta::CIC,
     err::ENOL,
     0},

    // Reads.
    {"ReadWholeReply",
     {},
     [](sim::Bench& b) { return readUpTo(b, queryInputPort(b), 100); },
     kEndCmpl,
     kEndCmpl,
     0,
     5},
    {"ReadExactlyTheReply",
     {},
     [](sim::Bench& b) { return readUpTo(b, queryInputPort(b), 5); },
     kEndCmpl,
     kEndCmpl,
     0,
     5},
    {"ReadStoppedByCount",
     {},
     [](sim::Bench& b) { return readUpTo(b, queryInputPort(b), 2); },
     kCmpl,
     kCmpl,
     0,
     2},
    {"ReadRestAfterCount",
     {},
     [](sim::Bench& b) {
         const int ud = queryInputPort(b);
         // Takes "IN" of "IN0\r\n". The other three bytes stay queued, and the next read gets them
         // with END.
         readUpTo(b, ud, 2);
         return readUpTo(b, ud, 100);
     },
     kEndCmpl,
     kEndCmpl,
     0,
     3},
    {"ReadCountZero",
     {},
     [](sim::Bench& b) { return readUpTo(b, queryInputPort(b), 0); },
     kCmpl,
     kCmpl,
     0,
     0},
    {"ReadEndsAtEosChar",
     {"--reply", "2=ab\\ncd"},
     [](sim::Bench& b) { return readUpTo(b, queryInputPort(b), 100); },
     kEndCmpl,
     kEndCmpl,
     0,
     3},
    {"ReadWithoutReadEosRunsToLastByte",
     {"--reply", "2=ab\\ncd"},
     [](sim::Bench& b) {
         const int ud = queryInputPort(b);
         // Sets the newline as the character but without 0x400, the bit that ends reads at it. The
         // reply "ab\ncd" then comes whole, 5 bytes, where the row above stops after the newline
         // with 3.
         b.ibeos(ud, 0x0A);
         return readUpTo(b, ud, 100);
     },
     kEndCmpl,
     kEndCmpl,
     0,
     5},
    {"ReadEosSetByConfig",
     {"--reply", "2=ab\\ncd"},
     [](sim::Bench& b) {
         const int ud = queryInputPort(b);
         // Clears the setting from the open first, or the newline would still end the read at 3
         // bytes. The two ibconfig calls then set 'c' and switch on ending at it, giving "ab\nc",
         // 4 bytes.
         b.ibeos(ud, 0);
         b.ibconfig(ud, 0x25, 'c');
         b.ibconfig(ud, 12, 1);
         return readUpTo(b, ud, 100);
     },
     kEndCmpl,
     kEndCmpl,
     0,
     4},
    {"ReadNothingQueued",
     {},
     [](sim::Bench& b) { return readUpTo(b, openDevice(b, 2), 100); },
     kTimedOut,
     kTimedOut,
     err::EABO,
     0},
    {"ReadNoInstrument",
     {},
     [](sim::Bench& b) { return readUpTo(b, openDevice(b, 9), 100); },
     kTimedOut,
     kTimedOut,
     err::EABO,
     0},
    {"ReadOnBoardBeforeInterfaceClear",
     {},
     [](sim::Bench& b) { return readUpTo(b, 0, 100); },
     sta::ERR | sta::CMPL,
     sta::ERR | sta::CMPL,
     err::ECIC,
     0},
    {"ReadOnBoardWithNoTalker",
     {},
     [](sim::Bench& b) {
         // Moves the board past the ECIC of the row above. Nothing has been told to talk, so the
         // read runs out of time, with CIC added to the usual bits.
         b.ibsic(0);
         return readUpTo(b, 0, 100);
     },
     kTimedOut | sta::CIC,
     kTimedOut | sta::CIC,
     err::EABO,
     0},
    {"ReadReplyAlreadyTaken",
     {},
     [](sim::Bench& b) {
         const int ud = queryInputPort(b);
         // Takes the reply; a reply is delivered once, so the second read waits in vain.
         readUpTo(b, ud, 100);
         return readUpTo(b, ud, 100);
     },
     kTimedOut,
     kTimedOut,
     err::EABO,
     0},
    {"ReadAfterCommandReplacedQuery",
     {},
     [](sim::Bench& b) {
         const int ud = queryInputPort(b);
         // The reply to the query has not been read yet, and this command discards it.
         writeText(b, ud, ":OUT BYTE0,0,5");
         return readUpTo(b, ud, 100);
     },
     kTimedOut,
     kTimedOut,
     err::EABO,
     0},
    {"ReadAfterUnknownQuery",
     {},
     [](sim::Bench& b) {
         const int ud = openDevice(b, 2);
         // An unknown query leaves no reply, so its effect shows only in the read that times out.
         writeText(b, ud, ":FOO?");
         return readUpTo(b, ud, 100);
     },
     kTimedOut,
     kTimedOut,
     err::EABO,
     0},

    // Arguments out of range.
    {"OpenOnOtherBoard",
     {},
     [](sim::Bench& b) { return b.ibdev(1, 2, 0, 12, 1, 0); },
     -1,
     sta::ERR,
     err::ENEB,
     0},
    {"OpenAddressTooHigh",
     {},
     [](sim::Bench& b) { return b.ibdev(0, 31, 0, 12, 1, 0); },
     -1,
     sta::ERR,
     err::EARG,
     0},
    {"OpenAddressNegative",
     {},
     [](sim::Bench& b) { return b.ibdev(0, -1, 0, 12, 1, 0); },
     -1,
     sta::ERR,
     err::EARG,
     0},
    {"OpenSecondaryBelowRange",
     {},
     [](sim::Bench& b) { return b.ibdev(0, 2, 0x5F, 12, 1, 0); },
     -1,
     sta::ERR,
     err::EARG,
     0},
    {"OpenSecondaryAboveRange",
     {},
     [](sim::Bench& b) { return b.ibdev(0, 2, 0x7F, 12, 1, 0); },
     -1,
     sta::ERR,
     err::EARG,
     0},
    {"OpenTimeoutCodeTooHigh",
     {},
     [](sim::Bench& b) { return b.ibdev(0, 2, 0, 18, 1, 0); },
     -1,
     sta::ERR,
     err::EARG,
     0},
    {"OpenTimeoutCodeNegative",
     {},
     [](sim::Bench& b) { return b.ibdev(0, 2, 0, -1, 1, 0); },
     -1,
     sta::ERR,
     err::EARG,
     0},
    {"TimeoutCodeTooHigh",
     {},
     [](sim::Bench& b) { return b.ibtmo(openDevice(b, 2), 18); },
     sta::ERR | sta::CMPL,
     sta::ERR | sta::CMPL,
     err::EARG,
     0},
    {"TimeoutCodeNegative",
     {},
     [](sim::Bench& b) { return b.ibtmo(0, -1); },
     sta::ERR | sta::CMPL,
     sta::ERR | sta::CMPL,
     err::EARG,
     0},
    {"ConfigureUnknownOption",
     {},
     [](sim::Bench& b) { return b.ibconfig(0, 0x26, 0); },
     sta::ERR | sta::CMPL,
     sta::ERR | sta::CMPL,
     err::EARG,
     0},
    {"ConfigureTimeoutTooHigh",
     {},
     [](sim::Bench& b) { return b.ibconfig(openDevice(b, 2), 3, 18); },
     sta::ERR | sta::CMPL,
     sta::ERR | sta::CMPL,
     err::EARG,
     0},
    {"InterfaceClearOnDevice",
     {},
     [](sim::Bench& b) { return b.ibsic(openDevice(b, 2)); },
     sta::ERR | sta::CMPL,
     sta::ERR | sta::CMPL,
     err::EARG,
     0},
    {"BoardOffline",
     {},
     [](sim::Bench& b) {
         // Gives the board its CIC and ATN bits first, so that the bare CMPL expected from
         // ibonl(0, 0) shows they are gone from the status.
         b.ibsic(0);
         return b.ibonl(0, 0);
     },
     sta::CMPL,
     sta::CMPL,
     0,
     0},
    {"WriteNegativeCount",
     {},
     [](sim::Bench& b) { return b.ibwrt(openDevice(b, 2), "x", -1); },
     sta::ERR | sta::CMPL,
     sta::ERR | sta::CMPL,
     err::EARG,
     0},
    {"WriteNoBuffer",
     {},
     [](sim::Bench& b) { return b.ibwrt(openDevice(b, 2), nullptr, 5); },
     sta::ERR,
     sta::ERR,
     err::EARG,
     0},
    {"ReadNegativeCount",
     {},
     [](sim::Bench& b) { return readUpTo(b, queryInputPort(b), -1); },
     sta::ERR | sta::CMPL,
     sta::ERR | sta::CMPL,
     err::EARG,
     0},
    {"ReadNoBuffer",
     {},
     [](sim::Bench& b) { return b.ibrd(queryInputPort(b), nullptr, 5); },
     sta::ERR,
     sta::ERR,
     err::EARG,
     0},

    // Planned faults.
    {"FaultedOpen",
     {"--fault", "ibdev=EDVR"},
     [](sim::Bench& b) { return b.ibdev(0, 2, 0, 12, 1, 0); },
     -1,
     kFailed,
     err::EDVR,
     0},
    {"FaultedWrite",
     {"--fault", "ibwrt=EBUS"},
     [](sim::Bench& b) { return writeText(b, openDevice(b, 2), ":OUT BYTE0,0,5"); },
     kFailed,
     kFailed,
     err::EBUS,
     0},
    {"FaultedWriteHasNoEffect",
     {"--fault", "ibwrt#1=ENOL"},
     [](sim::Bench& b) { return readUpTo(b, queryInputPort(b), 100); },
     kTimedOut,
     kTimedOut,
     err::EABO,
     0},
    {"FaultedAbortAddsTimo",
     {"--fault", "ibrd=EABO"},
     [](sim::Bench& b) { return readUpTo(b, queryInputPort(b), 100); },
     kTimedOut,
     kTimedOut,
     err::EABO,
     0},
    {"FaultedAbortLeavesReplyQueued",
     {"--fault", "ibrd#1=EABO"},
     [](sim::Bench& b) {
         const int ud = queryInputPort(b);
         // The plan hits this read only. It fails without taking the reply, so the next read still
         // gets all 5 bytes.
         readUpTo(b, ud, 100);
         return readUpTo(b, ud, 100);
     },
     kEndCmpl,
     kEndCmpl,
     0,
     5},
    {"FaultedBoardCallShowsNoControllerBits",
     {"--fault", "ibconfig=ECIC"},
     [](sim::Bench& b) {
         // Makes the board controller, which would put CIC and ATN into a call that succeeds. The
         // planned error reports only ERR and CMPL, unlike the bench's own ENOL on the board,
         // which keeps CIC.
         b.ibsic(0);
         return b.ibconfig(0, 7, 0);
     },
     kFailed,
     kFailed,
     err::ECIC,
     0},
    {"FaultedOfflineKeepsDescriptor",
     {"--fault", "ibonl=ETAB"},
     [](sim::Bench& b) {
         const int ud = openDevice(b, 2);
         // The planned error keeps this call from taking effect. The ibtmo after it succeeds,
         // where on a closed descriptor it would give EDVR.
         b.ibonl(ud, 0);
         return b.ibtmo(ud, 12);
     },
     kCmpl,
     kCmpl,
     0,
     0},
    {"FaultOnNthCallOnly",
     {"--fault", "ibwrt#2=ESTB"},
     [](sim::Bench& b) {
         const int ud = openDevice(b, 2);
         // Counts as the first ibwrt and succeeds; the open before it is not an ibwrt and does not
         // count.
         writeText(b, ud, "a");
         return writeText(b, ud, "bc");
     },
     kFailed,
     kFailed,
     err::ESTB,
     0},
    {"FaultNotAfterNthCall",
     {"--fault", "ibwrt#2=ESTB"},
     [](sim::Bench& b) {
         const int ud = openDevice(b, 2);
         writeText(b, ud, "a");
         // The second write is the one that fails. The third succeeds and reports its own 2 bytes.
         writeText(b, ud, "b");
         return writeText(b, ud, "cd");
     },
     kCmpl,
     kCmpl,
     0,
     2},
    {"FaultCountsRefusedCalls",
     {"--fault", "ibwrt#2=EFSO"},
     [](sim::Bench& b) {
         // Descriptor 99 is not open, so this write is refused, but it still counts as number 1.
         // The next write is number 2 and gets EFSO.
         writeText(b, 99, "a");
         return writeText(b, openDevice(b, 2), "bc");
     },
     kFailed,
     kFailed,
     err::EFSO,
     0},
    {"TimoFaultKeepsEffect",
     {"--fault", "ibwrt=TIMO"},
     [](sim::Bench& b) { return readUpTo(b, queryInputPort(b), 100); },
     kEndCmpl,
     kEndCmpl,
     0,
     5},
    {"TimoFaultOnWrite",
     {"--fault", "ibwrt=TIMO"},
     [](sim::Bench& b) { return writeText(b, openDevice(b, 2), ":INPUT? BYTE0"); },
     sta::TIMO | kCmpl,
     sta::TIMO | kCmpl,
     0,
     kInputQueryLength},
    {"TimoFaultOnRead",
     {"--fault", "ibrd=TIMO"},
     [](sim::Bench& b) { return readUpTo(b, queryInputPort(b), 100); },
     sta::TIMO | kEndCmpl,
     sta::TIMO | kEndCmpl,
     0,
     5},
    {"TimoFaultOnOpen",
     {"--fault", "ibdev=TIMO"},
     [](sim::Bench& b) { return b.ibdev(0, 2, 0, 12, 1, 0); },
     16,
     sta::TIMO | kCmpl,
     0,
     0},
    {"TimoFaultKeepsTheCallsError",
     {"--fault", "ibtmo=TIMO"},
     [](sim::Bench& b) { return b.ibtmo(0, 18); },
     sta::ERR | sta::TIMO | sta::CMPL,
     sta::ERR | sta::TIMO | sta::CMPL,
     err::EARG,
     0},
    {"ErrorFaultWinsOverTimo",
     {"--fault", "ibsic=TIMO", "--fault", "ibsic=ESAC"},
     [](sim::Bench& b) { return b.ibsic(0); },
     kFailed | sta::TIMO,
     kFailed | sta::TIMO,
     err::ESAC,
     0},
};

// Every call on a descriptor that is not open: never opened, -1, or taken offline.
std::vector<Situation> notOpenSituations() {
    // Functions rather than plain numbers, because the last kind must first open and close a
    // device on the row's own bench. 16 is what the first open would return, but nothing has been
    // opened; 1 lies between the board's 0 and the first device.
    const std::vector<std::pair<const char*, std::function<int(sim::Bench&)>>> descriptors = {
        {"NeverOpened", [](sim::Bench&) { return 16; }},
        {"MinusOne", [](sim::Bench&) { return -1; }},
        {"BetweenBoardAndDevices", [](sim::Bench&) { return 1; }},
        {"Offline",
         [](sim::Bench& b) {
             const int ud = openDevice(b, 2);
             b.ibonl(ud, 0);
             return ud;
         }},
    };
    // Apart from ibsic, the arguments are ones an open device accepts, so only the descriptor can
    // be at fault. ibsic on an open device gives EARG; here it gives EDVR, which shows that the
    // descriptor is looked at first.
    const std::vector<std::pair<const char*, std::function<int(sim::Bench&, int)>>> calls = {
        {"Eos", [](sim::Bench& b, int ud) { return b.ibeos(ud, 0x40A); }},
        {"Timeout", [](sim::Bench& b, int ud) { return b.ibtmo(ud, 12); }},
        {"Configure", [](sim::Bench& b, int ud) { return b.ibconfig(ud, 6, 1); }},
        {"InterfaceClear", [](sim::Bench& b, int ud) { return b.ibsic(ud); }},
        {"Online", [](sim::Bench& b, int ud) { return b.ibonl(ud, 0); }},
        {"Write", [](sim::Bench& b, int ud) { return writeText(b, ud, ":INPUT? BYTE0"); }},
        {"Read", [](sim::Bench& b, int ud) { return readUpTo(b, ud, 100); }},
    };
    std::vector<Situation> situations;
    // Pairs 4 descriptors with 7 calls, 28 rows, named by joining both parts, as in
    // "OfflineWrite".
    for (const auto& [descriptorName, descriptor] : descriptors) {
        for (const auto& [callName, call] : calls) {
            // The function must hold copies of descriptor and call: both tables are local and gone
            // when the rows run. The status is ERR without CMPL, and ibcntl carries EBADF, whereas
            // running out of descriptors gives EDVR with 0.
            situations.push_back(
                {std::string(descriptorName) + callName,
                 {},
                 [descriptor, call](sim::Bench& b) { return call(b, descriptor(b)); },
                 sta::ERR,
                 sta::ERR,
                 err::EDVR,
                 EBADF});
        }
    }
    return situations;
}

// Holds no state of its own; the bench is made in the test's body, because its options come from
// the parameter.
class BenchStatus : public ::testing::TestWithParam<Situation> {};

TEST_P(BenchStatus, GivesTheStatusOfItsSituation) {
    const Situation& situation = GetParam();
    // A bench used for one row only. The expected 16 and the fault plans such as "ibwrt#2" count
    // from its beginning.
    sim::Bench bench(test_support::benchOptions(situation.options));
    // Must run before the three status values are read, since these are the bench's record of the
    // last call.
    const int returned = situation.calls(bench);
    EXPECT_EQ(returned, situation.returned);
    EXPECT_EQ(bench.ibsta(), situation.ibsta);
    EXPECT_EQ(bench.iberr(), situation.iberr);
    EXPECT_EQ(bench.ibcntl(), situation.ibcntl);
}

// Replaces GoogleTest's running numbers with the row's name, so a single situation can be chosen
// with a filter.
std::string situationName(const ::testing::TestParamInfo<Situation>& info) {
    return info.param.name;
}

// The first argument goes in front of the test's name, which keeps the two sets apart, as in
// "Calls/BenchStatus.GivesTheStatusOfItsSituation/Write".
INSTANTIATE_TEST_SUITE_P(Calls, BenchStatus, ::testing::ValuesIn(kSituations), situationName);
INSTANTIATE_TEST_SUITE_P(NotOpen, BenchStatus, ::testing::ValuesIn(notOpenSituations()),
                         situationName);

TEST(BenchDescriptors, OnlineDescriptorsAreTheOpenDevicesInOrder) {
    sim::Bench bench(sim::BenchOptions{});
    EXPECT_EQ(bench.onlineDescriptors(), std::vector<int>{});
    // Gives 16 to 19. Address 9 has no instrument and address 2 is opened twice; both still count,
    // since the list is of descriptors and not of instruments.
    for (const int pad : {1, 2, 9, 2}) openDevice(bench, pad);
    bench.ibonl(17, 0);
    bench.ibonl(0, 0);  // refused: the board is no device descriptor and stays
    EXPECT_EQ(bench.onlineDescriptors(), (std::vector<int>{16, 18, 19}));
    // Takes the freed 17, and the list shows it between 16 and 18: the order is by number, not by
    // time of opening.
    openDevice(bench, 5);
    EXPECT_EQ(bench.onlineDescriptors(), (std::vector<int>{16, 17, 18, 19}));
}

TEST(BenchDescriptors, TwoInstrumentsAtOneAddressAreRefused) {
    sim::BenchOptions options;
    // Both addresses are set, so the clash does not depend on the defaults.
    options.zaqAddress = 4;
    options.xdpAddress = 4;
    // The braces matter: with parentheses the statement would declare a new variable named options
    // instead of building a bench from this one.
    EXPECT_THROW(sim::Bench{options}, std::invalid_argument);
}

TEST(BenchDescriptors, ReadLeavesTheBufferBeyondTheBytesReceived) {
    sim::Bench bench(sim::BenchOptions{});
    const int ud = queryInputPort(bench);
    // Twice as long as the 5-byte reply and filled with a visible mark, so that a byte written
    // past the reply would show, a closing zero included.
    std::string buffer(10, '#');
    // The count allows all 10 bytes, so it is the reply's length and not the count that leaves the
    // last five marks standing.
    bench.ibrd(ud, buffer.data(), 10);
    EXPECT_EQ(buffer, std::string("IN0\r\n#####"));
}

}  // namespace
