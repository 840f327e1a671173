/*
 * Checks the four read buttons from the query they send to the lamps they light. Each test gives a
 * simulated device a reply, presses a button, and compares the log, the driver's writes and the
 * lamp row as a bit mask. A reply that gives a number sets the row and the press closes the bus;
 * one that gives none is logged as a failure, keeps the old lamps and leaves the bus online.
 */
#include <QComboBox>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/window/panel_rig.h"

namespace {

const QString kZaq = QStringLiteral("ZAQ-415 GPIB ADDRESS =");
const QString kXdp = QStringLiteral("XDP-926 GPIB ADDRESS =");
const QString kWriteOk = QStringLiteral("STA:&H100< CMPL > err:&H0・・成功\r\n");
// &H2100 is END (&H2000) plus CMPL (&H0100): the read finished because the device ended its
// message.
const QString kReadOk =
    QStringLiteral("応答を受信する・・・STA:&H2100< END CMPL > err:&H0・・成功\r\n");

// The four read buttons: which instrument they ask, with which query, and the lamp row they fill.
struct ReadButton {
    const char* name;
    int address;
    // True for the status query, whose reply is a bare number; false for the input query, whose
    // reply has two characters before the number.
    bool status;
    int firstLamp;
};
const ReadButton kButtons[] = {
    {"Command3(0)", 1, true, 0},
    {"Command3(1)", 1, false, 8},
    {"Command4(2)", 2, true, 16},
    {"Command4(3)", 2, false, 24},
};

QString announcement(bool status) {
    return status ? QStringLiteral("ステータス読み取りコマンド「:STAT:EXT:COND?」を送信・・・\r\n")
                  : QStringLiteral("入力読み取りコマンド「:INPUT? BYTE0」を送信・・・\r\n");
}

QString replyLine(bool status, const QString& reply) {
    return (status ? QStringLiteral("受信ステータス「") : QStringLiteral("受信データ「")) + reply +
           "」\r\n";
}

// The text may hold escapes such as \r, which the bench turns into bytes, so callers double the
// backslashes in their literals.
std::vector<std::string> replyOption(int address, const std::string& text) {
    return {"--reply", std::to_string(address) + "=" + text};
}

TEST(Reads, EachButtonAsksItsInstrumentAndFillsItsOwnRow) {
    for (const ReadButton& button : kButtons) {
        SCOPED_TRACE(button.name);
        const QString reply = button.status ? QStringLiteral("5\r\n") : QStringLiteral("IN5\r\n");
        // Both forms stand for the same reply: the bench gets the escapes spelled out, while the
        // expected log holds the real CR and LF.
        Panel panel(replyOption(button.address, button.status ? "5\\r\\n" : "IN5\\r\\n"));
        const QString model = button.address == 1 ? kZaq : kXdp;
        EXPECT_EQ(panel.press(button.name), openedLog(model, button.address) +
                                                announcement(button.status) + kWriteOk + kReadOk +
                                                replyLine(button.status, reply) + kClosedLog);
        EXPECT_EQ(panel.writes(),
                  std::vector<std::string>{button.status ? ":STAT:EXT:COND?" : ":INPUT? BYTE0"});
        // The reply 5 is binary 101, lamps 0 and 2 of the button's row. The other rows, including
        // the one from lamp 32 that no read button fills, must stay dark.
        for (int row = 0; row < 40; row += 8)
            EXPECT_EQ(panel.litMask(row), row == button.firstLamp ? 0b101u : 0u);
        EXPECT_FALSE(panel.busOnline());
    }
}

// Ties round to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. Of the rounded number the low
// eight bits count: 257 lights lamp 0 and 256 none. A negative number lights none, so -1 does not
// become 255.
TEST(Reads, TheReplyNumberLightsTheLowEightBits) {
    const struct {
        std::string reply;
        unsigned lit;
    } cases[] = {
        {"5\\r\\n", 0b101},
        {"5", 0b101},
        {"0\\r\\n", 0},
        {"255\\r\\n", 0xFF},
        {"256\\r\\n", 0},
        {"257\\r\\n", 1},
        {"-1\\r\\n", 0},
        {"2.5\\r\\n", 2},
        {"3.5\\r\\n", 4},
        {" \\t+7 \\r\\n", 7},
        // Rounded from the digits of the reply: just above a tie goes up.
        {"4.5000000000000001\\r\\n", 5},
        {"2.50000000000000001\\r\\n", 3},
        {"25E-1\\r\\n", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        Panel panel(replyOption(1, c.reply));
        panel.press("Command3(0)");
        EXPECT_EQ(panel.litMask(0), c.lit);
        EXPECT_FALSE(panel.busOnline());
    }
}

// The two leading characters are skipped without being compared with IN.
TEST(Reads, TheInputPortNumberFollowsAnyTwoCharacters) {
    Panel panel(replyOption(2, "xY5\\r\\n"));
    panel.press("Command4(3)");
    EXPECT_EQ(panel.litMask(24), 0b101u);
}

// 201 is 128 + 64 + 8 + 1, an uneven pattern that would show lamps in reversed order.
TEST(Reads, AByteWrittenToTheDigitalModuleReadsBackOnItsInputLamps) {
    Panel panel;
    panel.control<QLineEdit>("Text4")->setText("201");
    panel.press("Command5(0)");
    const QString log = panel.press("Command4(3)");
    EXPECT_TRUE(log.contains(QStringLiteral("受信データ「IN201\r\n」")));
    EXPECT_EQ(panel.litMask(24), 201u);
}

TEST(Reads, ARawReplyIsShownAsTextOneCharacterPerByte) {
    // NUL, a byte above 127 and markup, and a reply longer than the 100 bytes one read takes.
    Panel binary(replyOption(1, "<b>\\x00\\xE9</b>7"));
    // The length 10 is passed because the text holds a NUL, where a plain C string would end.
    EXPECT_TRUE(binary.press("Command3(0)")
                    .endsWith(replyLine(true, QString::fromLatin1("<b>\0\xE9</b>7", 10)) +
                              QStringLiteral("受信データを数値に変換できません・・失敗\r\n")));

    // Of these 121 bytes the read takes the 6 and 99 blanks. The blanks do not spoil the number,
    // so 6 lights lamps 1 and 2.
    const std::string longReply = "6" + std::string(120, ' ');
    Panel longer(replyOption(1, longReply));
    const QString log = longer.press("Command3(0)");
    EXPECT_TRUE(log.contains(replyLine(true, "6" + QString(99, ' '))));
    EXPECT_EQ(longer.litMask(0), 0b110u);
}

// The replies cover letters after the prefix, nothing after it, a prefix cut short, a number too
// large and a hexadecimal form.
TEST(Reads, AReplyThatIsNoNumberIsLoggedAndLeavesTheLampsAsTheyWere) {
    // The digital module at 2 loops 255 back to its input lamps; a bare device at 3 answers the
    // reply.
    for (const char* reply :
         {"INabc\\r\\n", "IN\\r\\n", "IN", "I", "IN99999999999\\r\\n", "IN0x10\\r\\n"}) {
        SCOPED_TRACE(reply);
        Panel panel(replyOption(3, reply));
        panel.control<QLineEdit>("Text4")->setText("255");
        panel.press("Command5(0)");
        panel.press("Command4(3)");
        ASSERT_EQ(panel.litMask(24), 0xFFu);

        panel.control<QComboBox>("Combo4")->setCurrentIndex(3);
        const QString log = panel.press("Command4(3)");
        EXPECT_TRUE(
            log.endsWith(QStringLiteral("」\r\n受信データを数値に変換できません・・失敗\r\n")))
            << log.toStdString();
        EXPECT_EQ(panel.litMask(24), 0xFFu);
        // The failed conversion ends the press before its closing step, although the read itself
        // succeeded.
        EXPECT_TRUE(panel.busOnline());
    }
}

}  // namespace
