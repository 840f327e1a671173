/*
 * Drives the input-port watch window through the panel by menu, key and button, and checks it
 * against the panel's log, the recorded driver calls, the list of reads and the window's own
 * widgets. The watch reads on a timer, so the tests run Qt's event loop until enough reads have
 * come and then compare counts instead of expecting an exact number. Its reads share the bus and
 * the call record with the panel's button presses, so tests clear or measure that record before
 * looking at one side alone.
 */
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "tests/window/panel_rig.h"
#include "window/input_watch.h"
#include "window/lamp_board.h"

namespace {

const QString kXdp = QStringLiteral("XDP-926 GPIB ADDRESS =");
const QString kZaq = QStringLiteral("ZAQ-415 GPIB ADDRESS =");

// The space before the address is added here, so the model labels end at "=": startLine(kXdp, 2,
// 100) contains "XDP-926 GPIB ADDRESS = 2 周期 100(ms)".
QString startLine(const QString& model, int address, int periodMs) {
    return QStringLiteral("入力ポートの監視開始・・・") + model + " " + QString::number(address) +
           QStringLiteral(" 周期 ") + QString::number(periodMs) + QStringLiteral("(ms)\r\n");
}

// A change is a value that differs from the read before it, so the first value is not one: reading
// 0, 165, 165, 6 gives 2.
QString endLine(std::size_t reads, int changes) {
    return QStringLiteral("入力ポートの監視終了・・・読み取り ") + QString::number(reads) +
           QStringLiteral(" 回 変化 ") + QString::number(changes) + QStringLiteral(" 回\r\n");
}

// The panel with its watch window open, as ツール → 入力ポートの監視 opens it.
class WatchTest : public testing::Test, public Panel {
protected:
    explicit WatchTest(const std::vector<std::string>& benchWords = {}) : Panel(benchWords) {}

    // Goes through the menu action, so calling it again yields the window that is already open.
    // The throw turns a missing window into a failed test instead of a null dereference.
    InputWatch& openWatch() {
        control<QAction>("mnuInputWatch")->trigger();
        auto* watch = window.findChild<InputWatch*>("InputWatch");
        if (watch == nullptr) throw std::runtime_error("no watch window");
        return *watch;
    }

    template <typename Control>
    static Control* part(const InputWatch& watch, const char* name) {
        auto* found = watch.findChild<Control*>(QString::fromLatin1(name));
        if (found == nullptr) throw std::runtime_error(std::string("no part ") + name);
        return found;
    }

    // Starts the watch at 100 ms (the period list's first entry) and waits for `reads` reads.
    void watchFor(InputWatch& watch, std::size_t reads, int module = 0) {
        part<QComboBox>(watch, "module")->setCurrentIndex(module);
        part<QComboBox>(watch, "period")->setCurrentIndex(0);
        part<QPushButton>(watch, "start")->click();
        // A fatal assertion leaves only this helper, not the test that called it, and requires the
        // helper to return void.
        ASSERT_TRUE(QTest::qWaitFor([&] { return watch.reads().size() >= reads; }, 5000));
    }

    // The driver calls of one cycle by their kind, as a press of the input-port button makes them.
    std::vector<gpib::Call> callKinds(std::size_t from, std::size_t to) const {
        std::vector<gpib::Call> kinds;
        // The end index is exclusive, and at() throws if the calls run out before it, which fails
        // the test.
        for (std::size_t i = from; i < to; ++i) kinds.push_back(calls.at(i).call);
        return kinds;
    }
};

TEST_F(WatchTest, OpensOnceWithTheDefaultPeriodAndTheSelectedAddress) {
    control<QComboBox>("Combo4")->setCurrentIndex(7);
    InputWatch& watch = openWatch();
    EXPECT_EQ(watch.windowTitle(), "Watch Input Port");
    EXPECT_FALSE(watch.isModal());
    EXPECT_TRUE(watch.isVisible());
    EXPECT_EQ(&openWatch(), &watch) << "a second window opened";
    EXPECT_EQ(window.findChildren<InputWatch*>().size(), 1);
    const QComboBox* period = part<QComboBox>(watch, "period");
    QStringList periods;
    for (int i = 0; i < period->count(); ++i) periods << period->itemText(i);
    EXPECT_EQ(periods, QStringList({"100 ms", "200 ms", "500 ms", "1 s", "2 s", "5 s", "10 s"}));
    EXPECT_EQ(period->currentText(), "500 ms");
    EXPECT_TRUE(part<QComboBox>(watch, "module")->currentText().contains(" 7"));
    EXPECT_TRUE(calls.empty()) << "opening the watch made a driver call";
}

TEST_F(WatchTest, EnterStartsAndEachReadIsTheInputButtonsCycleOffThePane) {
    // The calls of one press of the XDP-926's input-port button, for comparison.
    press("Command4(3)");
    const std::vector<gpib::Call> pressKinds = callKinds(0, calls.size());
    // Cleared so that the watch's first read starts at index 0 of the record.
    calls.clear();
    const QString before = window.logText();

    InputWatch& watch = openWatch();
    part<QComboBox>(watch, "period")->setCurrentIndex(0);
    QTest::keyClick(&watch, Qt::Key_Return);
    ASSERT_TRUE(watch.watching());
    ASSERT_TRUE(QTest::qWaitFor([&] { return watch.reads().size() >= 3; }, 5000));
    // Successful reads add nothing to the pane, so only the start line has appeared after three of
    // them.
    EXPECT_EQ(window.logText(), before + startLine(kXdp, 2, 100));
    part<QPushButton>(watch, "stop")->click();
    EXPECT_FALSE(watch.watching());
    const std::size_t reads = watch.reads().size();
    EXPECT_EQ(window.logText(), before + startLine(kXdp, 2, 100) + endLine(reads, 0));

    // One press makes 14 calls: ten to open, a write, a read and two ibonl. Read 1 therefore owns
    // calls 14 to 27.
    ASSERT_EQ(calls.size(), reads * pressKinds.size());
    for (std::size_t read = 0; read < reads; ++read)
        EXPECT_EQ(callKinds(read * pressKinds.size(), (read + 1) * pressKinds.size()), pressKinds)
            << "read " << read;
    EXPECT_EQ(writes(), std::vector<std::string>(reads, ":INPUT? BYTE0"));
    EXPECT_FALSE(busOnline());
    // Reads are in order, timed from the start.
    EXPECT_TRUE(std::is_sorted(
        watch.reads().begin(), watch.reads().end(),
        [](const WatchRead& a, const WatchRead& b) { return a.sinceStartMs < b.sinceStartMs; }));
}

TEST_F(WatchTest, ChangesShowOnTheLampsAndInTheTableAndAreCountedAtTheEnd) {
    InputWatch& watch = openWatch();
    watchFor(watch, 1);
    // The bench's XDP-926 reads back its outputs: a byte output changes what the watch sees.
    for (const char* byte : {"165", "165", "6"}) {
        // No event runs between this count and the click, so the read waited for comes after the
        // new byte is set. The repeated 165 must not count as a change.
        const std::size_t seen = watch.reads().size();
        control<QLineEdit>("Text4")->setText(QString::fromLatin1(byte));
        control<QPushButton>("Command5(0)")->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return watch.reads().size() > seen; }, 5000));
    }
    part<QPushButton>(watch, "stop")->click();
    EXPECT_TRUE(window.logText().endsWith(endLine(watch.reads().size(), 2)));

    const auto* lamps = part<LampBoard>(watch, "lamps");
    // The last byte, 6, is binary 110, so lamps 1 and 2 are lit and the other six are dark.
    for (int bit = 0; bit < 8; ++bit)
        EXPECT_EQ(lamps->lampColor(bit), (6 >> bit) & 1 ? LedOnColor : LedOffColor) << bit;
    const auto* table = part<QAbstractItemView>(watch, "changes");
    // Three rows for two changes, because the first read's 0 gets a row too.
    ASSERT_EQ(table->model()->rowCount(), 3);
    const QStringList values = {"0", "165", "6"};
    const QStringList bits = {"0000 0000", "1010 0101", "0000 0110"};
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(table->model()->index(row, 1).data().toString(), values[row]);
        EXPECT_EQ(table->model()->index(row, 2).data().toString(), bits[row]);
        EXPECT_TRUE(QTime::fromString(table->model()->index(row, 0).data().toString(),
                                      QStringLiteral("HH:mm:ss.zzz"))
                        .isValid());
    }
    EXPECT_EQ(litMask(24), 0u) << "the watch changed the panel's own lamp row";
}

TEST_F(WatchTest, TheAnalogModuleCanBeWatchedAtItsAddress) {
    control<QComboBox>("Combo3")->setCurrentIndex(1);
    InputWatch& watch = openWatch();
    watchFor(watch, 1, 1);
    part<QPushButton>(watch, "stop")->click();
    EXPECT_TRUE(window.logText().startsWith(startLine(kZaq, 1, 100)));
    // The five calls before this one open and configure the board entry, so index 5 is the
    // instrument's ibdev, whose argument 1 is the address.
    EXPECT_EQ(calls.at(5).call, gpib::Call::ibdev);
    EXPECT_EQ(calls.at(5).arguments.at(1), 1) << "the read went to another address";
}

TEST_F(WatchTest, ClosingTheWatchOrThePanelEndsIt) {
    InputWatch& watch = openWatch();
    watchFor(watch, 1);
    watch.close();
    EXPECT_FALSE(watch.watching());
    EXPECT_TRUE(window.logText().endsWith(endLine(watch.reads().size(), 0)));

    // The closed window object still exists and can be started again, which lets the panel's own
    // close be tested on a running watch.
    watchFor(watch, 1);
    window.close();
    EXPECT_FALSE(watch.watching());
    calls.clear();
    // Three periods of 100 ms, enough for a timer left running to show itself.
    QTest::qWait(300);
    EXPECT_TRUE(calls.empty()) << "a read after the panel closed";
    EXPECT_FALSE(busOnline());
}

// A press that runs an event loop in its middle (here its log's observer, as it logs the query):
// the watch's timer fires meanwhile, and its read must wait until the press is over.
TEST_F(WatchTest, AReadNeverStartsInsideAPress) {
    InputWatch& watch = openWatch();
    watchFor(watch, 1);
    bool waited = false;
    // The nested 350 ms wait gives the 100 ms timer time to fire inside the press. The flag limits
    // the observer to one wait and later proves that the wait took place.
    window.setLogObserver([&](const QString& text) {
        if (!text.contains(":STAT:EXT:COND?") || waited) return;
        waited = true;
        QTest::qWait(350);
    });
    calls.clear();
    control<QPushButton>("Command3(0)")->click();
    ASSERT_TRUE(waited);
    const std::size_t pressCalls = calls.size();
    ASSERT_TRUE(QTest::qWaitFor([&] { return calls.size() > pressCalls; }, 2000))
        << "the waiting read never came";
    part<QPushButton>(watch, "stop")->click();
    for (std::size_t i = 0; i < pressCalls; ++i) {
        // The press opens address 0 for the board and 1 for the ZAQ-415; a read by the watch would
        // open address 2.
        if (calls[i].call == gpib::Call::ibdev) {
            EXPECT_NE(calls[i].arguments.at(1), 2)
                << "a read of the XDP-926 inside the press, call " << i;
        }
    }
    // The postponed read begins with its own board open, directly after the press's last call.
    EXPECT_EQ(calls.at(pressCalls).call, gpib::Call::ibdev);
}

struct WatchFailure {
    const char* bench;
    // Only completed reads count. Each cycle makes one ibrd, so "ibrd#3" fails the third cycle and
    // leaves 2.
    std::size_t readsBefore;
    QString cycleEnd;  // how the failed read's lines end
};

// Named in the test listing by its fault, not by its bytes.
void PrintTo(const WatchFailure& failure, std::ostream* out) {
    *out << failure.bench;
}

class WatchFailureTest : public WatchTest, public testing::WithParamInterface<WatchFailure> {
protected:
    // GetParam() is static, so it can be used here before the WithParamInterface base is built.
    WatchFailureTest() : WatchTest({"--fault", GetParam().bench}) {}
};

TEST_P(WatchFailureTest, TheFirstFailureEndsTheWatchAndThePaneGetsItsLines) {
    const QString before = window.logText();
    InputWatch& watch = openWatch();
    part<QComboBox>(watch, "period")->setCurrentIndex(0);
    part<QPushButton>(watch, "start")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !watch.watching(); }, 5000));
    EXPECT_EQ(watch.reads().size(), GetParam().readsBefore);
    // The failing cycle logs its opening lines and query as a press would, and stops at the failed
    // status with no closing line after it.
    const QString failedRead =
        openedLog(kXdp, 2) +
        QStringLiteral("入力読み取りコマンド「:INPUT? BYTE0」を送信・・・\r\n") +
        GetParam().cycleEnd;
    EXPECT_EQ(window.logText(),
              before + startLine(kXdp, 2, 100) + failedRead + endLine(GetParam().readsBefore, 0));
    const QString state = part<QLabel>(watch, "state")->text();
    // Skipping empty parts drops the piece after the final line break; otherwise last() would be
    // empty and the contains() check below would pass on any text.
    const QString failedLine = GetParam().cycleEnd.split("\r\n", Qt::SkipEmptyParts).last();
    EXPECT_TRUE(state.contains(failedLine)) << state.toStdString();
    EXPECT_TRUE(state.contains("STA:&H")) << state.toStdString();
    EXPECT_TRUE(part<QPushButton>(watch, "start")->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(
    Failures, WatchFailureTest,
    testing::Values(
        WatchFailure{"ibwrt=ENOL", 0,
                     QStringLiteral("STA:&H8100< ERR CMPL > err:ENOL<No Listener>・・失敗\r\n")},
        WatchFailure{"ibrd#3=EABO", 2,
                     QStringLiteral("STA:&H100< CMPL > err:&H0・・成功\r\n"
                                    "応答を受信する・・・STA:&HC100< ERR TIMO CMPL > "
                                    "err:EABO<Op. aborted>・・失敗\r\n")}));

}  // namespace
