// The bench library's C API held against linux-gpib's and NI-488.2's reference manuals, call by
// call: the status, error and count each call leaves, and what it did on the bus. The bench is
// the one this program's GPIB_SIM_OPTIONS describes: the ZAQ-415 at 1 (named "voltmeter" for
// ibfind), the XDP-926 at 2, a bare device at 5 answering only at the secondary address 0x61 with
// "AB\x8AC\n", one at 6 requesting service from the start, and one at 7 requesting service after
// its first message.
#include <gtest/gtest.h>

#include <unistd.h>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "gpib/status_bits.h"
#include "tests/support/gpib_c_api.h"

namespace {

namespace sta = gpib::sta;
namespace err = gpib::err;
namespace cfg = gpib::cfg;
using gpib::Address;
using gpib::kNoAddress;

constexpr int kTimeout3s = 12;
constexpr int kNoTimeout = 0;
constexpr int kAllSad = -1;

// Command bytes.
constexpr char UNL = 0x3F, UNT = 0x5F, LAD = 0x20, TAD = 0x40;

// One row: a call, the status bits it must leave set and clear, its error when it fails, the
// count it must leave, and what else must hold of the bus afterwards.
struct Row {
    // Rows are filled in field order, so one that gives a count must first write std::nullopt for
    // an error it does not check.
    const char* what;
    std::function<void()> call;
    // A row that names only its call therefore expects plain success: CMPL set and ERR clear. A
    // row that expects a failure has to pass 0 for `clear` as well, or the default would
    // contradict its ERR.
    int set = sta::CMPL;
    int clear = sta::ERR;
    std::optional<int> error = std::nullopt;
    std::optional<long> count = std::nullopt;
    std::function<bool()> holds = nullptr;
};

// The rows run in order on one bus and build on each other's effects: a query row feeds the read
// after it. Checks are EXPECTs, so later rows still run after a failure and may fail because of
// it; look at the first failing row first.
void expectRows(const std::vector<Row>& rows) {
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        row.call();
        // When a row's lambda makes several calls, only the last one's status is judged. The
        // earlier ones, often ibeot or ibeos joined by a comma, go unchecked.
        const int status = ThreadIbsta();
        // Bits in neither mask are free. With `set` CIC | ATN (0x0030) and `clear` ERR (0x8000), a
        // status of 0x0130 passes, whatever CMPL says.
        EXPECT_EQ(status & row.set, row.set) << std::hex << status;
        EXPECT_EQ(status & row.clear, 0) << std::hex << status;
        if (row.error) {
            EXPECT_EQ(ThreadIberr(), *row.error);
        }
        if (row.count) {
            EXPECT_EQ(ThreadIbcntl(), *row.count);
        }
        // The process-wide variables hold the same as the thread's.
        EXPECT_EQ(ibsta, status);
        // This needs no other thread to make a call between the row's call and these lines. The
        // tests that start threads of their own do not use expectRows; they check returned
        // statuses and the per-thread values.
        EXPECT_EQ(iberr, ThreadIberr());
        EXPECT_EQ(ibcntl, ThreadIbcntl());
        EXPECT_EQ(ibcnt, ThreadIbcnt());
        if (row.holds) {
            EXPECT_TRUE(row.holds());
        }
    }
}

// The last two ibdev arguments turn EOI on for writes and leave end-of-string handling off. A
// failed open is reported but does not stop the test, which goes on with the negative descriptor.
// Two descriptors may be open on one address, each with its own settings.
int openDevice(int pad, int sad = 0, int tmo = kTimeout3s) {
    const int ud = ibdev(0, pad, sad, tmo, 1, 0);
    EXPECT_GE(ud, 0) << "pad " << pad << " sad " << sad;
    return ud;
}

// Cuts the buffer to the count ibrd left, so NULs inside a reply are kept and a failed read that
// moved nothing gives an empty string. The lower bound of 0 keeps a negative count from turning
// into a huge size. Nothing after ibrd touches the GPIB status, so a row can still judge the read.
std::string readText(int ud, long room = 100) {
    std::string buffer(static_cast<std::size_t>(room), '\0');
    ibrd(ud, buffer.data(), room);
    buffer.resize(static_cast<std::size_t>(std::max(ThreadIbcntl(), 0L)));
    return buffer;
}

void writeText(int ud, const std::string& text) {
    ibwrt(ud, text.data(), static_cast<long>(text.size()));
}

TEST(Conformance, CommandBytesAddressTheBusAndBoardTransfersReachWhoeverIsAddressed) {
    // UNL and UNT first drop whoever was addressed before. Then the board (address 0) becomes
    // talker and the XDP-926 listener, as the bytes 3F 5F 40 22. `fromXdp` swaps the two roles: 3F
    // 5F 20 42.
    const std::string toXdp{UNL, UNT, TAD + 0, LAD + 2};
    const std::string fromXdp{UNL, UNT, LAD + 0, TAD + 2};
    const std::string toNobody{UNL, UNT, TAD + 0, LAD + 9};
    std::string reply;
    // The first row needs a board that is not yet controller in charge, so it must come before
    // ibsic. Each ibcmd asserts ATN again, and the data write after it drops ATN. The value 77
    // written to BYTE0 comes back as "IN77\r\n", six bytes, which shows that the earlier write
    // reached the device.
    expectRows({
        {"board transfer before interface clear", [] { writeText(0, "x"); }, sta::ERR, 0,
         err::ECIC},
        {"interface clear makes the board controller, ATN asserted", [] { ibsic(0); },
         sta::CMPL | sta::CIC | sta::ATN},
        {"commands keep ATN", [&] { ibcmd(0, toXdp.data(), 4); }, sta::CIC | sta::ATN, sta::ERR,
         std::nullopt, 4},
        {"data with ATN unasserted reaches the addressed listener",
         [] { writeText(0, ":OUT BYTE0,0,77"); }, sta::CMPL | sta::CIC, sta::ERR | sta::ATN,
         std::nullopt, 15},
        {"the XDP-926 took it: its query answers", [&] { ibcmd(0, toXdp.data(), 4); }},
        {"query", [] { writeText(0, ":INPUT? BYTE0"); }},
        {"readdressed for the reply", [&] { ibcmd(0, fromXdp.data(), 4); }},
        {"board read from the addressed talker", [&] { reply = readText(0); }, sta::CMPL | sta::END,
         sta::ERR, std::nullopt, 6, [&] { return reply == "IN77\r\n"; }},
        {"standby drops ATN", [] { ibgts(0, 0); }, sta::CIC, sta::ATN},
        {"take control asserts it", [] { ibcac(0, 1); }, sta::CIC | sta::ATN},
        {"a listener that is nobody", [&] { ibcmd(0, toNobody.data(), 4); }},
        {"data nobody hears", [] { writeText(0, "x"); }, sta::ERR, 0, err::ENOL},
    });
}

TEST(Conformance, AMessageEndsAtEoiOrTheTerminatorAndReadsEndAtEos) {
    const int xdp = openDevice(2);
    const int five = openDevice(5, 0x61);
    std::string reply;
    // The first three rows send one message in two parts, ":INPUT? " and "BYTE0"; the read between
    // them times out because neither EOI nor a line feed has ended it. The device at 5 sends the
    // five bytes "AB\x8AC\n". Compared on 7 bits, 0x8A & 0x7F is 0x0A, so the read stops after
    // three bytes and leaves two. With BIN, 0x8A differs from 0x0A and all five arrive.
    expectRows({
        {"a write without EOI", [&] { ibeot(xdp, 0), writeText(xdp, ":INPUT? "); }},
        {"is not yet a message: nothing to read", [&] { reply = readText(xdp); },
         sta::ERR | sta::TIMO, 0, err::EABO},
        {"its end with EOI completes it", [&] { ibeot(xdp, 1), writeText(xdp, "BYTE0"); }},
        {"and the query is answered", [&] { reply = readText(xdp); }, sta::END, sta::ERR,
         std::nullopt, std::nullopt, [&] { return reply.rfind("IN", 0) == 0; }},
        {"a line feed ends a message without EOI",
         [&] { ibeot(xdp, 0), writeText(xdp, ":INPUT? BYTE0\n"); }},
        {"answered", [&] { reply = readText(xdp); }, sta::END, sta::ERR, std::nullopt, std::nullopt,
         [&] { return reply.rfind("IN", 0) == 0; }},
        {"query the device at the secondary address", [&] { writeText(five, "?"); }},
        {"REOS compares 7 bits: 0x8A ends the read at LF",
         [&] { ibeos(five, gpib::REOS | '\n'), reply = readText(five); }, sta::END, sta::ERR,
         std::nullopt, 3, [&] { return reply == "AB\x8A"; }},
        {"the rest stays queued", [&] { reply = readText(five); }, sta::END, sta::ERR, std::nullopt,
         2, [&] { return reply == "C\n"; }},
        {"again", [&] { writeText(five, "?"); }},
        {"BIN compares 8 bits: the read goes on to LF",
         [&] { ibeos(five, gpib::REOS | gpib::BIN | '\n'), reply = readText(five); }, sta::END,
         sta::ERR, std::nullopt, 5},
        {"a read that fills its room ends without END",
         [&] { writeText(five, "?"), ibeos(five, 0), reply = readText(five, 2); }, sta::CMPL,
         sta::END | sta::ERR, std::nullopt, 2},
    });
}

TEST(Conformance, ADeviceAtASecondaryAddressAnswersOnlyThere) {
    // ibln stores 0 or 1, so -1 shows that the first row's 0 was really written.
    short found = -1;
    // Opening does not look for a listener: this descriptor is valid although nothing answers at 5
    // without a secondary address. The failure shows only on the write, as ENOL.
    const int primaryOnly = openDevice(5);
    const int secondary = openDevice(5, 0x61);
    expectRows({
        {"ibln without a secondary address", [&] { ibln(0, 5, 0, &found); }, sta::CMPL, sta::ERR,
         std::nullopt, std::nullopt, [&] { return found == 0; }},
        {"ibln at its secondary address", [&] { ibln(0, 5, 0x61, &found); }, sta::CMPL, sta::ERR,
         std::nullopt, std::nullopt, [&] { return found == 1; }},
        {"ibln at any secondary address", [&] { ibln(0, 5, kAllSad, &found); }, sta::CMPL, sta::ERR,
         std::nullopt, std::nullopt, [&] { return found == 1; }},
        {"a write to the primary address alone", [&] { writeText(primaryOnly, "?"); }, sta::ERR, 0,
         err::ENOL},
        {"a write at the secondary address", [&] { writeText(secondary, "?"); }},
        {"a secondary address out of range", [] { ibdev(0, 5, 0x5F, kTimeout3s, 1, 0); }, sta::ERR,
         0, err::EARG},
    });
}

TEST(Conformance, AskAndConfigureEveryOptionOnTheKindItBelongsTo) {
    const int zaq = openDevice(1);
    int value = -1;
    // The end-of-string byte and REOS are set through separate options and read back as one value,
    // REOS | '\n'. Timeout and EOI are both changed before ibonl(zaq, 1), so the two rows after it
    // prove a restore: the timeout goes from 5 back to 12 and EOI from 0 back to 1. The rejected
    // settings in between must leave no trace there.
    expectRows({
        {"the board's address", [&] { ibask(0, cfg::PAD, &value); }, sta::CMPL, sta::ERR,
         std::nullopt, std::nullopt, [&] { return value == 0; }},
        {"a device's timeout as opened", [&] { ibask(zaq, cfg::TMO, &value); }, sta::CMPL, sta::ERR,
         std::nullopt, std::nullopt, [&] { return value == kTimeout3s; }},
        {"EOI off on writes (IbcEOT 0)", [&] { ibconfig(zaq, cfg::EOT, 0); }},
        {"is read back", [&] { ibask(zaq, cfg::EOT, &value); }, sta::CMPL, sta::ERR, std::nullopt,
         std::nullopt, [&] { return value == 0; }},
        {"the end-of-string byte by itself", [&] { ibconfig(zaq, cfg::EOSchar, '\n'); }},
        {"REOS by itself", [&] { ibconfig(zaq, cfg::EOSrd, 1); }},
        {"make one mode", [&] { ibask(zaq, cfg::EOS, &value); }, sta::CMPL, sta::ERR, std::nullopt,
         std::nullopt, [&] { return value == (gpib::REOS | '\n'); }},
        {"re-addressing is a device's option", [] { ibconfig(0, cfg::READDR, 1); }, sta::ERR, 0,
         err::EARG},
        {"autopolling is the board's", [&] { ibconfig(zaq, cfg::AUTOPOLL, 0); }, sta::ERR, 0,
         err::EARG},
        {"an unknown option", [&] { ibconfig(zaq, 0x7777, 0); }, sta::ERR, 0, err::EARG},
        {"a timeout code out of range", [&] { ibconfig(zaq, cfg::TMO, 18); }, sta::ERR, 0,
         err::EARG},
        {"a changed timeout", [&] { ibtmo(zaq, 5); }},
        {"online again restores the descriptor as opened", [&] { ibonl(zaq, 1); }},
        {"its timeout", [&] { ibask(zaq, cfg::TMO, &value); }, sta::CMPL, sta::ERR, std::nullopt,
         std::nullopt, [&] { return value == kTimeout3s; }},
        {"and EOI", [&] { ibask(zaq, cfg::EOT, &value); }, sta::CMPL, sta::ERR, std::nullopt,
         std::nullopt, [&] { return value == 1; }},
        {"the board taken offline", [] { ibonl(0, 0); }},
        {"and used again", [] { ibsic(0); }, sta::CMPL | sta::CIC},
    });
}

TEST(Conformance, FindOpensTheBoardAndNamedDevices) {
    // The whole row list is built before its first call runs, so the lambdas capture `ud` by
    // reference; a copy would still be -2 in the row that writes to the named device. -2 is also
    // none of the values the rows expect from ibfind.
    int ud = -2;
    std::string reply;
    expectRows({
        {"gpib0 is board 0", [&] { ud = ibfind("gpib0"); }, sta::CMPL, sta::ERR, std::nullopt,
         std::nullopt, [&] { return ud == 0; }},
        {"a named device", [&] { ud = ibfind("voltmeter"); }, sta::CMPL, sta::ERR, std::nullopt,
         std::nullopt, [&] { return ud > 0; }},
        {"is the device at its address",
         [&] { writeText(ud, ":STAT:EXT:COND?"), reply = readText(ud); }, sta::END, sta::ERR,
         std::nullopt, std::nullopt, [&] { return reply == "0\r\n"; }},
        {"an unknown name", [&] { ud = ibfind("nobody"); }, sta::ERR, 0, err::EDVR, std::nullopt,
         [&] { return ud == -1; }},
        {"no name", [&] { ud = ibfind(nullptr); }, sta::ERR, 0, err::EARG, std::nullopt,
         [&] { return ud == -1; }},
    });
}

TEST(Conformance, ServiceRequestsAreSeenByWaitsAndPolls) {
    const int six = openDevice(6);
    short result = -1;
    short statusBytes[2] = {-1, -1};
    // An address holds the primary in its low byte and the secondary in the next, so 5 with 0x61
    // is 0x6105. kNoAddress ends the list.
    const Address both[] = {5 | 0x61 << 8, 6, kNoAddress};
    // The order matters. The rows up to FindRQS need the request of the device at 6 still pending,
    // and its serial poll ends it. FindRQS leaves the index of the requester as its count, 1 for
    // the second entry; with nobody requesting it leaves 2, the index of the end mark. The final
    // wait can time out only because the request is gone, and that timeout sets TIMO without ERR.
    expectRows({
        {"SRQI on the board", [] { ibwait(0, 0); }, sta::SRQI},
        {"the device's RQS through autopolling", [&] { ibwait(six, sta::RQS | sta::TIMO); },
         sta::RQS, sta::TIMO | sta::ERR},
        {"TestSRQ", [&] { TestSRQ(0, &result); }, sta::CMPL, sta::ERR, std::nullopt, std::nullopt,
         [&] { return result == 1; }},
        {"WaitSRQ", [&] { WaitSRQ(0, &result); }, sta::CMPL, sta::ERR | sta::TIMO, std::nullopt,
         std::nullopt, [&] { return result == 1; }},
        {"FindRQS names the second address", [&] { FindRQS(0, both, &result); }, sta::CMPL,
         sta::ERR, std::nullopt, 1, [&] { return (result & 0x40) != 0; }},
        {"the poll ended the request", [&] { TestSRQ(0, &result); }, sta::CMPL, sta::ERR,
         std::nullopt, std::nullopt, [&] { return result == 0; }},
        {"FindRQS with nobody requesting", [&] { FindRQS(0, both, &result); }, sta::ERR, 0,
         err::ETAB, 2},
        {"AllSpoll reads every status byte", [&] { AllSpoll(0, both, statusBytes); }, sta::CMPL,
         sta::ERR, std::nullopt, std::nullopt,
         [&] { return statusBytes[0] >= 0 && statusBytes[1] == 0; }},
        {"a wait for RQS that times out", [&] { ibwait(six, sta::RQS | sta::TIMO); }, sta::TIMO,
         sta::RQS | sta::ERR},
    });
}

TEST(Conformance, AWaitWithoutTimoEndsWhenTheRequestComes) {
    const int seven = openDevice(7);
    ibsic(0);
    // The device requests service after its first message, which another thread sends.
    std::thread sender([seven] {
        // The pause makes it likely, though not certain, that the main thread is already waiting
        // when the message goes out.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        writeText(seven, "go");
    });
    // Without TIMO in the mask nothing but the request ends this wait, so the test would hang, not
    // fail, if none came.
    const int status = ibwait(0, sta::SRQI);
    sender.join();
    EXPECT_NE(status & sta::SRQI, 0);
    EXPECT_EQ(status & (sta::ERR | sta::TIMO), 0);
}

TEST(Conformance, NoTimeoutWaitsUntilTheDeviceTalksOrIbstop) {
    const int zaq = openDevice(1, 0, kNoTimeout);
    std::thread stopper([zaq] {
        // ibstop has to find a read in progress, so the pause gives the main thread time to enter
        // ibrd.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        ibstop(zaq);
    });
    char buffer[16];
    const int status = ibrd(zaq, buffer, sizeof buffer);
    stopper.join();
    // Masking with both bits and expecting ERR alone also checks that TIMO is clear: a stopped
    // read is an abort, not a timeout, although both give EABO.
    EXPECT_EQ(status & (sta::ERR | sta::TIMO), sta::ERR) << std::hex << status;
    EXPECT_EQ(ThreadIberr(), err::EABO);

    std::thread talker([zaq] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        // The main thread is blocked in a read on `zaq`, so the query goes out through a second
        // descriptor for the same address. The reply comes to the read already waiting.
        const int other = openDevice(1);
        writeText(other, ":STAT:EXT:COND?");
    });
    EXPECT_EQ(ibrd(zaq, buffer, sizeof buffer) & sta::ERR, 0);
    talker.join();
    // The count is this thread's own, so the talker's later or earlier write of 15 bytes does not
    // change it.
    EXPECT_EQ(std::string(buffer, static_cast<std::size_t>(ThreadIbcntl())), "0\r\n");
}

TEST(Conformance, AsynchronousCallsCompleteOnAWorkerAndIbstopEndsThem) {
    const int xdp = openDevice(2);
    // A worker fills this after ibrda has returned, so it must outlive each read. The last row
    // ends the pending read before the buffer goes out of scope. Zero-filling lets the short reply
    // be read as a C string.
    char buffer[32] = {};
    // ibrda's rows pass 0 for `set`, since the default would demand the CMPL that a pending read
    // must not show. Turning the timeout off keeps the next read pending for as long as needed, so
    // the second ibrda is sure to overlap it and get EOIP.
    expectRows({
        {"the query", [&] { writeText(xdp, ":INPUT? BYTE0"); }},
        {"an asynchronous read returns at once, without CMPL",
         [&] { ibrda(xdp, buffer, sizeof buffer); }, 0, sta::CMPL | sta::ERR},
        {"ibwait for CMPL ends with the read's END and count", [&] { ibwait(xdp, sta::CMPL); },
         sta::CMPL | sta::END, sta::ERR, std::nullopt, std::nullopt,
         [&] { return std::string(buffer).rfind("IN", 0) == 0 && AsyncIbcnt() > 2; }},
        {"a read of nothing, with no timeout",
         [&] { ibtmo(xdp, kNoTimeout), ibrda(xdp, buffer, sizeof buffer); }, 0, sta::ERR},
        {"a second one meanwhile", [&] { ibrda(xdp, buffer, sizeof buffer); }, sta::ERR, 0,
         err::EOIP},
        {"ibstop ends it",
         [&] {
             std::this_thread::sleep_for(std::chrono::milliseconds(20));
             ibstop(xdp);
         },
         sta::ERR, 0, err::EABO},
    });
}

TEST(Conformance, FilesAreReadAndWrittenWithTheProgramsOwnPermissions) {
    // The process id keeps test programs running at the same time out of each other's files.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("conformance-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const std::string command = (folder / "command").string();
    const std::string reply = (folder / "reply").string();
    // The folder "missing" is not created, so opening this path for reading and creating it for
    // writing both fail with ENOENT, which the calls leave as their count.
    const std::string missing = (folder / "missing" / "file").string();
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // ibwrtf opens the file. It has no line feed: 15 bytes, the count expected below.
    std::ofstream(command) << ":OUT BYTE0,0,42";
    const int xdp = openDevice(2);
    expectRows({
        {"ibwrtf sends the file", [&] { ibwrtf(xdp, command.c_str()); }, sta::CMPL, sta::ERR,
         std::nullopt, 15},
        {"the query", [&] { writeText(xdp, ":INPUT? BYTE0"); }},
        {"ibrdf reads the reply into a file", [&] { ibrdf(xdp, reply.c_str()); }, sta::END,
         sta::ERR, std::nullopt, 6,
         [&] {
             std::ifstream in(reply);
             return std::string(std::istreambuf_iterator<char>(in), {}) == "IN42\r\n";
         }},
        {"a file that cannot be opened", [&] { ibwrtf(xdp, missing.c_str()); }, sta::ERR, 0,
         err::EFSO, ENOENT},
        {"nor created", [&] { ibrdf(xdp, missing.c_str()); }, sta::ERR, 0, err::EFSO, ENOENT},
    });
    // Failed EXPECTs do not leave the test, so the folder is removed after them too.
    std::filesystem::remove_all(folder);
}

TEST(Conformance, The4882CallsWorkOnTheSameBus) {
    char reply[32] = {};
    Address found[8] = {};
    short statusByte = -1;
    short lines = 0;
    // Nothing is at 3, and 5 answers only at its secondary address, so the search finds three
    // listeners and reports the last as 5 | 0x61 << 8. With room for one result the same list
    // gives ETAB.
    const Address scan[] = {1, 2, 3, 5, kNoAddress};
    const Address xdp[] = {2, kNoAddress};
    // The REN rows end with iblines, whose status is the one judged, and bit 0x1000 of `lines`
    // shows the line's state. Passing &kNoAddress gives EnableLocal a list that is empty but
    // properly ended, which releases REN for the whole bus instead of addressing a device.
    expectRows({
        {"SendIFC", [] { SendIFC(0); }, sta::CMPL | sta::CIC},
        {"FindLstn finds the primary and the secondary listeners",
         [&] { FindLstn(0, scan, found, 8); }, sta::CMPL, sta::ERR, std::nullopt, 3,
         [&] { return found[0] == 1 && found[1] == 2 && found[2] == (5 | 0x61 << 8); }},
        {"FindLstn with too little room", [&] { FindLstn(0, scan, found, 1); }, sta::ERR, 0,
         err::ETAB},
        {"Send with EOI on the last byte",
         [] { Send(0, 2, ":OUT BYTE0,0,5", 14, 2 /* DABend */); }},
        {"Send a query with a new line and EOI", [] { Send(0, 2, ":INPUT? BYTE0", 13, 1); }},
        {"Receive until EOI", [&] { Receive(0, 2, reply, sizeof reply, 0x100 /* STOPend */); },
         sta::END, sta::ERR, std::nullopt, 5, [&] { return std::string(reply, 5) == "IN5\r\n"; }},
        {"ReadStatusByte", [&] { ReadStatusByte(0, 2, &statusByte); }, sta::CMPL, sta::ERR,
         std::nullopt, std::nullopt, [&] { return statusByte == 0; }},
        {"ReadStatusByte of nobody", [&] { ReadStatusByte(0, 9, &statusByte); },
         sta::ERR | sta::TIMO, 0, err::EABO},
        {"EnableRemote asserts REN", [&] { EnableRemote(0, xdp), iblines(0, &lines); }, sta::CMPL,
         sta::ERR, std::nullopt, std::nullopt, [&] { return (lines & 0x1000) != 0; }},
        {"EnableLocal with no address unasserts it",
         [&] { EnableLocal(0, &kNoAddress), iblines(0, &lines); }, sta::CMPL, sta::ERR,
         std::nullopt, std::nullopt, [&] { return (lines & 0x1000) == 0; }},
        {"DevClear", [] { DevClear(0, 2); }},
        {"Trigger of nobody's address list is fine", [&] { TriggerList(0, xdp); }},
        {"an address out of range", [] { DevClear(0, 31); }, sta::ERR, 0, err::EARG},
        {"a board that is not there", [] { SendIFC(1); }, sta::ERR, 0, err::ENEB},
    });
}

TEST(Conformance, BadInputGetsTheDocumentedErrorAndNeverACrash) {
    const int zaq = openDevice(1);
    char statusByte = 0;
    // An unknown descriptor gives EDVR with EBADF as its count, while a known one of the wrong
    // kind gives EARG, whether a board call meets a device or a device call the board.
    expectRows({
        {"a null buffer with a count", [&] { ibwrt(zaq, nullptr, 5); }, sta::ERR, 0, err::EARG},
        {"a null buffer to read into", [&] { ibrd(zaq, nullptr, 5); }, sta::ERR, 0, err::EARG},
        {"a negative count", [&] { ibwrt(zaq, "x", -1); }, sta::ERR, 0, err::EARG},
        {"no variable for the status byte", [&] { ibrsp(zaq, nullptr); }, sta::ERR, 0, err::EARG},
        {"an unknown descriptor", [] { ibclr(4711); }, sta::ERR, 0, err::EDVR, EBADF},
        {"a board call on a device, with the device's live status", [&] { ibsic(zaq); },
         sta::ERR | sta::CMPL, 0, err::EARG},
        {"a device call on the board", [&] { ibrsp(0, &statusByte); }, sta::ERR, 0, err::EARG},
        {"a 488.2 list without its end",
         [] {
             // None of the 2000 entries is kNoAddress, so the call has to give up by its own limit
             // before it runs past the vector.
             std::vector<Address> endless(2000, 1);
             DevClearList(0, endless.data());
         },
         sta::ERR, 0, err::EARG},
        {"every error code has its text", [] { ibsic(0); }, sta::CMPL, sta::ERR, std::nullopt,
         std::nullopt,
         [] {
             return std::string(gpib_error_string(err::ENOL)).rfind("ENOL", 0) == 0 &&
                    std::string(gpib_error_string(999)) == "unknown iberr code";
         }},
    });
}

TEST(Conformance, EachThreadKeepsItsOwnStatus) {
    constexpr int kThreads = 8;
    std::vector<std::thread> threads;
    // Each thread writes only its own element and the vectors are not resized, so no lock is
    // needed; join() makes the values visible to the checks. The starting -1 and 0 would fail the
    // odd threads' checks if nothing were stored.
    std::vector<int> errors(kThreads, -1);
    std::vector<int> statuses(kThreads, 0);
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([t, &errors, &statuses] {
            // Even threads write to the ZAQ-415 and succeed; odd ones write to 9 and fail with
            // ENOL. With a shared status, 200 interleaved rounds would likely leave some thread
            // with another's result.
            const int ud = openDevice(t % 2 == 0 ? 1 : 9);
            for (int round = 0; round < 200; ++round) writeText(ud, ":STAT:EXT:COND?");
            // The status must be fetched inside the thread it belongs to; after join() the main
            // thread would read its own.
            statuses[static_cast<std::size_t>(t)] = ThreadIbsta();
            errors[static_cast<std::size_t>(t)] = ThreadIberr();
        });
    for (std::thread& thread : threads) thread.join();
    for (int t = 0; t < kThreads; ++t) {
        SCOPED_TRACE(t);
        const bool heard = t % 2 == 0;  // nobody listens at 9
        EXPECT_EQ(statuses[static_cast<std::size_t>(t)] & sta::ERR, heard ? 0 : sta::ERR);
        // The error code is checked only with ERR set, as it has no meaning after a call that
        // succeeded.
        if (!heard) {
            EXPECT_EQ(errors[static_cast<std::size_t>(t)], err::ENOL);
        }
    }
}

}  // namespace
