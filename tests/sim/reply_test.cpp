// Fixed replies given with --reply: at an instrument's address, and on a bare device.
#include <gtest/gtest.h>

#include "tests/support/bench_calls.h"
#include "tests/support/bench_words.h"

namespace {

using test_support::benchOptions;
using test_support::openDevice;
using test_support::readText;
using test_support::writeText;

// The backslashes are doubled for C++ and the bench decodes what is left: A, tab, B, one
// backslash, C, then \x41 as A and \xff as a single byte, seven bytes in all.
TEST(FixedReply, IsSentExactlyWithItsEscapesDecoded) {
    sim::Bench bench(benchOptions({"--reply", "1=A\\tB\\\\C\\x41\\xff"}));
    const int ud = openDevice(bench, 1);
    writeText(bench, ud, ":STAT:EXT:COND?");
    EXPECT_EQ(readText(bench, ud), "A\tB\\CA\xff");
    EXPECT_EQ(bench.ibsta(), gpib::sta::END | gpib::sta::CMPL);
}

TEST(FixedReply, AnswersEveryQueryWhileCommandsStillReachTheInstrument) {
    // The option's value may also follow an equals sign; the next one then parts the address 2
    // from the reply.
    sim::Bench bench(benchOptions({"--reply=2=IN5\\r\\n"}));
    const int ud = openDevice(bench, 2);
    EXPECT_EQ(writeText(bench, ud, ":OUT BYTE0,0,9"), gpib::sta::CMPL);
    // The fixed reply replaces answers only: the command still set the output to 9.
    EXPECT_EQ(bench.xdp()->outputByte(), 9);
    for (const char* query : {":INPUT? BYTE0", ":STAT:EXT:COND?", "*IDN?"}) {
        writeText(bench, ud, query);
        EXPECT_EQ(readText(bench, ud), "IN5\r\n") << query;
    }
    // The instrument at 1 keeps its own answers.
    const int zaq = openDevice(bench, 1);
    writeText(bench, zaq, ":INPUT? BYTE0");
    EXPECT_EQ(readText(bench, zaq), "IN0\r\n");
}

TEST(FixedReply, ReadsInPiecesAtTheEosCharacterAndTheCount) {
    sim::Bench bench(benchOptions({"--reply", "2=12\\n3456"}));
    const int ud = openDevice(bench, 2);
    writeText(bench, ud, "?");
    // openDevice has set the newline as end-of-string character, so this read stops after three of
    // the seven bytes and reports END.
    EXPECT_EQ(readText(bench, ud), "12\n");
    EXPECT_EQ(bench.ibsta(), gpib::sta::END | gpib::sta::CMPL);
    EXPECT_EQ(readText(bench, ud, 3), "345");
    // The count of 3 was reached while the 6 was still waiting, so END is missing until the next
    // read takes it.
    EXPECT_EQ(bench.ibsta(), gpib::sta::CMPL);
    EXPECT_EQ(readText(bench, ud, 3), "6");
    EXPECT_EQ(bench.ibsta(), gpib::sta::END | gpib::sta::CMPL);
}

TEST(BareDevice, AcceptsAnyMessageAndAnswersOnlyQueries) {
    sim::Bench bench(benchOptions({"--reply", "7=OK"}));
    const int ud = openDevice(bench, 7);
    // The length is given because the text starts with a zero byte: two raw bytes and the eight
    // letters make 10. It holds no question mark, so no reply is queued and the read below fails.
    EXPECT_EQ(writeText(bench, ud, std::string("\0\xFFwhatever", 10)), gpib::sta::CMPL);
    EXPECT_EQ(readText(bench, ud), "");
    EXPECT_EQ(bench.iberr(), gpib::err::EABO);
    writeText(bench, ud, "MEAS?");
    EXPECT_EQ(readText(bench, ud), "OK");
    EXPECT_EQ(bench.ibsta(), gpib::sta::END | gpib::sta::CMPL);
}

TEST(BareDevice, TakesThePlaceOfAnAbsentInstrument) {
    // Without its instrument, address 1 is free for a bare device that knows only the fixed reply.
    sim::Bench bench(benchOptions({"--zaq", "none", "--reply", "1=7\\r\\n"}));
    EXPECT_EQ(bench.zaq(), nullptr);
    const int ud = openDevice(bench, 1);
    writeText(bench, ud, ":STAT:EXT:COND?");
    EXPECT_EQ(readText(bench, ud), "7\r\n");
}

TEST(BareDevice, WithAnEmptyReplyNeverAnswers) {
    sim::Bench bench(benchOptions({"--reply", "9="}));
    const int ud = openDevice(bench, 9);
    // The query is accepted like any other message, but an empty reply queues nothing, so the read
    // ends in a timeout.
    EXPECT_EQ(writeText(bench, ud, "X?"), gpib::sta::CMPL);
    EXPECT_EQ(readText(bench, ud), "");
    EXPECT_EQ(bench.ibsta(), gpib::sta::ERR | gpib::sta::TIMO | gpib::sta::CMPL);
}

}  // namespace
