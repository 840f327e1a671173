/*
 * Checks the text made from port reads: the bit pattern of one value and the CSV built from a list
 * of reads. The CSV test moves the process to a fixed time zone, so the expected offsets hold on
 * any machine, and restores the old zone at its end for the tests that follow.
 */
#include <QDateTime>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <vector>

#include "window/watch_record.h"

namespace {

TEST(WatchRecord, LineBitsShowTheLowEightBitsByTheLampRule) {
    // Positive values wrap to their low byte, so 257 reads like 1, but -1 shows no bits although
    // its two's complement has them all set.
    const struct {
        int32_t value;
        const char* bits;
    } cases[] = {
        {0, "0000 0000"},   {1, "0000 0001"},   {165, "1010 0101"}, {255, "1111 1111"},
        {256, "0000 0000"}, {257, "0000 0001"}, {-1, "0000 0000"},
    };
    for (const auto& c : cases) EXPECT_EQ(lineBits(c.value), c.bits) << c.value;
}

TEST(WatchRecord, CsvHasAHeaderAndOneRowPerReadInLocalTimeWithItsOffset) {
#ifdef _WIN32
    GTEST_SKIP() << "Qt reads the local zone from Windows, not from TZ";
#else
    // Local time nine hours ahead of UTC, as in Japan, however this machine is set.
    const char* const oldZone = std::getenv("TZ");
    // Copied, because setenv may invalidate the storage getenv points into.
    const std::string kept = oldZone != nullptr ? oldZone : "";
    // POSIX counts offsets westward, hence the minus for a zone ahead of UTC.
    setenv("TZ", "JST-9", 1);
    tzset();
    const QDateTime start(QDate(2026, 12, 24), QTime(4, 20, 5, 7), Qt::UTC);
    const std::vector<WatchRead> reads = {
        {start, 0, 165},
        {start.addMSecs(500), 500, 165},
        {start.addMSecs(1012), 1012, 300},
        {start.addMSecs(1500), 1500, -2},
    };
    // 300 is 256 + 44, so its bit columns show 44, or 0010 1100.
    EXPECT_EQ(watchCsv(reads),
              "time,ms_since_start,value,TD8,TD7,TD6,TD5,TD4,TD3,TD2,TD1\r\n"
              "2026-12-24T13:20:05.007+09:00,0,165,1,0,1,0,0,1,0,1\r\n"
              "2026-12-24T13:20:05.507+09:00,500,165,1,0,1,0,0,1,0,1\r\n"
              "2026-12-24T13:20:06.019+09:00,1012,300,0,0,1,0,1,1,0,0\r\n"
              "2026-12-24T13:20:06.507+09:00,1500,-2,0,0,0,0,0,0,0,0\r\n");
    EXPECT_EQ(timeOfDay(reads[2].at.toLocalTime()), "13:20:06.019");
    if (oldZone != nullptr)
        setenv("TZ", kept.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
#endif
}

TEST(WatchRecord, CsvOfNoReadsIsTheHeaderAlone) {
    EXPECT_EQ(watchCsv({}), "time,ms_since_start,value,TD8,TD7,TD6,TD5,TD4,TD3,TD2,TD1\r\n");
}

}  // namespace
