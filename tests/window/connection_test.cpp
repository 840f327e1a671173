/*
 * Runs the connection's open and close against the bench rig and compares the text logged, the
 * descriptors left online and the driver calls recorded with their arguments. Each test builds its
 * own rig and opens the bus with DevOpen; the full cycle then transfers through the rig's gp,
 * using the address held in DevList, and ends with DevClose. Bench words such as "--fault",
 * "ibdev#1=ENEB" make one chosen driver call fail, so each failure path can be repeated.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/asked_call.h"
#include "tests/support/bench_rig.h"
#include "window/connection.h"
#include "window/string_log_box.h"

namespace {

using gpib::Call;
using test_support::asked;
using test_support::AskedCall;

// The bench rig with a connection logging to a string.
struct Rig : test_support::BenchRig {
    explicit Rig(const std::vector<std::string>& words = {}) : BenchRig(words) {}

    StringLogBox log;
    // Declared after the log because members are built in order and the connection takes the log
    // at construction.
    Connection connection{gp, log};
};

// What a DevOpen whose every step succeeds logs.
const QString kOpened = QStringLiteral(
    "初期設定開始・・・STA:&H100< CMPL > err:&H0・・完了\r\n"
    "タイムアウト設定・・・・・完了\r\n"
    "インターフェースクリアを発行・・・・・完了\r\n");

struct OpenCase {
    const char* name;
    std::vector<std::string> bench;
    QString logAfterOpen;  // what DevOpen adds after the address lines
    bool opens;
};

TEST(DevOpen, LogsEachStepAndStopsAtTheFirstFailure) {
    // The number in a fault counts calls of that kind: the first three ibconfig calls configure
    // the board, so #4 is the instrument's, the last call of the initialisation. The timeout and
    // interface clear come later, so their failures keep the completed lines before them.
    const std::vector<OpenCase> cases = {
        {"every step succeeds", {}, kOpened, true},
        {"the board cannot be opened",
         {"--fault", "ibdev#1=ENEB"},
         "初期設定開始・・・STA:&H8100< ERR CMPL > err:ENEB<No GPIB board>・・失敗\r\n",
         false},
        {"the device cannot be configured",
         {"--fault", "ibconfig#4=EARG"},
         "初期設定開始・・・STA:&H8100< ERR CMPL > err:EARG<Invalid argument>・・失敗\r\n",
         false},
        {"the timeout is refused",
         {"--fault", "ibtmo=EARG"},
         "初期設定開始・・・STA:&H100< CMPL > err:&H0・・完了\r\n"
         "タイムアウト設定・・・・・失敗\r\n",
         false},
        {"interface clear times out",
         {"--fault", "ibsic=EABO"},
         "初期設定開始・・・STA:&H100< CMPL > err:&H0・・完了\r\n"
         "タイムアウト設定・・・・・完了\r\n"
         "インターフェースクリアを発行・・・・・失敗\r\n",
         false},
    };
    for (const OpenCase& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig(c.bench);
        rig.connection.LogAddresses(QStringLiteral("ZAQ-415 GPIB ADDRESS ="), QStringLiteral(" 1"));
        const uint16_t status = rig.connection.DevOpen(0, 1);
        EXPECT_EQ((status & bus::kFailMask) == 0, c.opens);
        EXPECT_EQ(rig.log.text(),
                  "\r\nZAQ-415 GPIB ADDRESS = 1\r\nパソコン GPIB ADDRESS = 0\r\n" + c.logAfterOpen);
        // The requested address, followed by -1, is in DevList even when the open failed, so both
        // checks hold for every case.
        EXPECT_EQ(rig.connection.DevList[0], 1);
        EXPECT_EQ(rig.connection.DevList[1], -1);
    }
}

TEST(DevClose, TakesEverythingOfflineAndLogsTheStatus) {
    Rig rig;
    rig.connection.DevOpen(0, 2);
    rig.connection.DevClose();
    EXPECT_EQ(rig.log.text(), kOpened + "終了処理開始・・・STA:&H100< CMPL > err:&H0\r\n");
    EXPECT_TRUE(rig.bench.onlineDescriptors().empty());
}

TEST(Connection, OneRequestMakesTheDriverCallsInOrder) {
    Rig rig;
    rig.connection.LogAddresses(QStringLiteral("XDP-926 GPIB ADDRESS ="), QStringLiteral(" 2"));
    rig.connection.DevOpen(0, 2);
    rig.gp.GpWrite(rig.connection.DevList[0], ":INPUT? BYTE0");
    std::string reply(100, ' ');
    int32_t count = 100;
    rig.gp.GpRead(rig.connection.DevList[0], reply, count);
    rig.connection.DevClose();
    // The board entry gets descriptor 16 and the instrument 17, while the interface clear goes to
    // board 0 itself. The 13 of ibwrt is the length of ":INPUT? BYTE0"; ibrd shows the 100 bytes
    // asked for, not the 5 that came.
    const std::vector<AskedCall> expected = {
        {Call::ibdev, {0, 0, 0, 11, 1, 2061}, ""},
        {Call::ibeos, {16, 1034}, ""},
        {Call::ibconfig, {0, 7, 0}, ""},
        {Call::ibconfig, {0, 12, 1}, ""},
        {Call::ibconfig, {0, 13, 1}, ""},
        {Call::ibdev, {0, 2, 0, 11, 1, 2061}, ""},
        {Call::ibeos, {17, 1034}, ""},
        {Call::ibconfig, {17, 6, 1}, ""},
        {Call::ibtmo, {17, 12}, ""},
        {Call::ibsic, {0}, ""},
        {Call::ibwrt, {17, 13}, ":INPUT? BYTE0"},
        {Call::ibrd, {17, 100}, "IN0\r\n"},
        {Call::ibonl, {16, 0}, ""},
        {Call::ibonl, {17, 0}, ""},
    };
    EXPECT_EQ(asked(rig.calls), expected);
}

TEST(DevOpen, TheBoardsOwnAddressGivesTheTimeoutToTheBoardEntry) {
    Rig rig;
    rig.connection.DevOpen(0, 0);
    EXPECT_EQ(rig.log.text(), kOpened);
    // Address 0 is the board's own, so the 3000 ms lands on the board entry and device 0 keeps its
    // 1000.
    EXPECT_EQ(rig.gp.GpHostEntry.TimeoutMs, 3000);
    EXPECT_EQ(rig.gp.GpDevices[0].TimeoutMs, 1000);
    ASSERT_GT(rig.calls.size(), 8u);
    // Index 8 follows the eight calls of the initialisation; the timeout goes to descriptor 16,
    // not 17.
    EXPECT_EQ(asked(rig.calls)[8], (AskedCall{Call::ibtmo, {16, 12}, ""}));
}

TEST(DevOpen, AFailedCloseOfTheBusLeftOnlineFailsTheNextOpen) {
    // The first open makes no ibonl, so ibonl#1 is the second open taking offline what the first
    // left online.
    Rig rig({"--fault", "ibonl#1=EDVR"});
    rig.connection.DevOpen(0, 1);  // an action that then failed: no DevClose
    rig.log.removeHead(rig.log.length());
    const uint16_t status = rig.connection.DevOpen(0, 1);
    EXPECT_NE(status & bus::kFailMask, 0);
    EXPECT_EQ(rig.log.text(),
              "初期設定開始・・・STA:&H8100< ERR CMPL > err:EDVR<DOS Error>・・失敗\r\n");
    // The one after it opens afresh.
    rig.log.removeHead(rig.log.length());
    EXPECT_EQ(rig.connection.DevOpen(0, 1) & bus::kFailMask, 0);
    EXPECT_EQ(rig.log.text(), kOpened);
}

}  // namespace
