// What the watch keeps on screen stays bounded however fast its input changes: the chart's trace
// of a line, and the table of changes.
#include <gtest/gtest.h>

#include <vector>

#include "window/lane_trace.h"
#include "window/watch_changes.h"

namespace {

constexpr double kHigh = 10;
constexpr double kLow = 40;

struct Level {
    double x;
    bool lit;
};

QPolygonF trace(const std::vector<Level>& levels) {
    return laneTrace(
        levels.begin(), levels.end(), [](const Level& level) { return level.x; },
        [](const Level& level) { return level.lit; }, kHigh, kLow);
}

// A line that changes at every read, many reads a pixel column: at most four points a column,
// every column's step spanning both levels, and the level of the last read at its end.
TEST(LaneTrace, ALineChangingAtEveryReadHasAtMostFourPointsAColumn) {
    for (const int readsPerColumn : {2, 3, 10}) {
        SCOPED_TRACE(readsPerColumn);
        constexpr int kColumns = 600;
        std::vector<Level> levels;
        for (int i = 0; i < kColumns * readsPerColumn; ++i)
            levels.push_back({double(i) / readsPerColumn, i % 2 == 1});
        const QPolygonF drawn = trace(levels);
        EXPECT_LE(drawn.size(), 4 * kColumns + 2);
        for (int column = 1; column < kColumns; ++column) {
            bool high = false, low = false;
            for (const QPointF& point : drawn)
                if (int(point.x()) == column) (point.y() == kHigh ? high : low) = true;
            ASSERT_TRUE(high && low) << "column " << column;
        }
        EXPECT_EQ(drawn.back(), QPointF(levels.back().x, levels.back().lit ? kHigh : kLow));
    }
}

// Where the line changes less often than once a column, each change is one step where it came.
TEST(LaneTrace, ASlowLineIsItsStepsExactly) {
    const std::vector<Level> levels = {{0, false}, {5, false},  {10, true},
                                       {15, true}, {20, false}, {25, false}};
    EXPECT_EQ(trace(levels),
              QPolygonF({{0, kLow}, {10, kLow}, {10, kHigh}, {20, kHigh}, {20, kLow}, {25, kLow}}));
    EXPECT_EQ(trace({{3, true}, {7, true}}), QPolygonF({{3, kHigh}, {7, kHigh}}));
    EXPECT_TRUE(trace({}).isEmpty());
}

WatchRead readOf(int n) {
    return {QDateTime::fromMSecsSinceEpoch(n * 100), n * 100, n % 256};
}

// The table keeps the newest changes, oldest first, and says when older ones have left it.
TEST(WatchChangesTable, KeepsTheNewestChanges) {
    WatchChanges changes(nullptr);
    for (int n = 0; n < WatchChanges::kShown; ++n) changes.add(readOf(n));
    EXPECT_EQ(changes.rowCount(), WatchChanges::kShown);
    EXPECT_FALSE(changes.cut());
    for (int n = WatchChanges::kShown; n < WatchChanges::kShown + 5; ++n) changes.add(readOf(n));
    EXPECT_EQ(changes.rowCount(), WatchChanges::kShown);
    EXPECT_TRUE(changes.cut());
    EXPECT_EQ(changes.item(0, 1)->text(), QString::number(5 % 256));
    EXPECT_EQ(changes.item(WatchChanges::kShown - 1, 1)->text(),
              QString::number((WatchChanges::kShown + 4) % 256));
    changes.restart();
    EXPECT_EQ(changes.rowCount(), 0);
    EXPECT_FALSE(changes.cut());
}

}  // namespace
