#include <QPlainTextEdit>

#include <gtest/gtest.h>

#include "tests/window/pane_rules.h"
#include "window/log.h"
#include "window/plain_text_log_box.h"

namespace {

class PaneForm : public testing::Test {
protected:
    QPlainTextEdit pane;
    PlainTextLogBox box{pane};
};

// One byte of a reply between brackets, and the one character the pane shows for it.
TEST_F(PaneForm, EachByteShowsAsTheSymbolOfItsOwn) {
    const struct {
        char16_t byte;
        const char16_t* shown;
    } cases[] = {
        {0x00, u"␀"},  {0x01, u"␁"},  {0x09, u"␉"},  {0x1B, u"␛"},  {0x1F, u"␟"}, {0x20, u" "},
        {0x41, u"A"},  {0x7E, u"~"},  {0x7F, u"␡"},  {0x80, u"⓪"},  {0x81, u"①"}, {0x94, u"⑳"},
        {0x95, u"㉑"}, {0x9B, u"㉗"}, {0x9F, u"㉛"}, {0xA0, u"㉜"}, {0xA1, u"¡"}, {0xAC, u"¬"},
        {0xAD, u"㊺"}, {0xAE, u"®"},  {0xE9, u"é"},  {0xFF, u"ÿ"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "byte 0x" << std::hex << unsigned(c.byte));
        QPlainTextEdit bytePane;
        PlainTextLogBox byteBox(bytePane);
        const QString reply = QStringLiteral("「") + QChar(c.byte) + QStringLiteral("」");
        LogAppend(byteBox, reply);
        EXPECT_EQ(byteBox.text(), reply);
        EXPECT_EQ(paneText(bytePane),
                  QStringLiteral("「") + QString::fromUtf16(c.shown) + QStringLiteral("」"));
    }
}

TEST_F(PaneForm, EveryByteOfAReplyShowsAndTheLogKeepsOneCharacterEach) {
    QString reply;
    for (int byte = 0; byte < 256; ++byte) reply += QChar(char16_t(byte));
    LogAppend(box, QStringLiteral("受信データ「") + reply + QStringLiteral("」\r\n"));
    EXPECT_EQ(box.length(), 6 + 256 + 3);
    EXPECT_EQ(box.text().mid(6, 256), reply);
    // The reply's CR is followed by 0x0E and its LF follows 0x09: both are lone.
    const QString shown = paneText(pane);
    EXPECT_EQ(shown, QStringLiteral("受信データ「") + paneShowing(reply) + QStringLiteral("」\n"));
    EXPECT_TRUE(shown.contains(QStringLiteral("␈␉␊\n␋␌␍\n␎")));
}

// Where a line ends and how: the log's CR LF is a line break; a CR or LF alone shows as itself
// before its line break, also when its partner comes in another append, or is cut away.
TEST_F(PaneForm, LineEndsShowWhetherTheyArePairsOrAlone) {
    const struct {
        const char* name;
        std::vector<const char*> appends;
        const char16_t* shown;
    } cases[] = {
        {"CR LF", {"a\r\nb"}, u"a\nb"},
        {"lone CR", {"a\rb"}, u"a␍\nb"},
        {"lone LF", {"a\nb"}, u"a␊\nb"},
        {"CR before CR LF", {"a\r\r\nb"}, u"a␍\n\nb"},
        {"LF CR", {"a\n\rb"}, u"a␊\n␍\nb"},
        {"CR, its LF in the next append", {"a\r", "\nb"}, u"a\nb"},
        {"CR, then no LF", {"a\r", "b"}, u"a␍\nb"},
        {"LF after a CR LF", {"a\r\n", "\nb"}, u"a\n␊\nb"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QPlainTextEdit linePane;
        PlainTextLogBox lineBox(linePane);
        QString log;
        for (const char* piece : c.appends) {
            LogAppend(lineBox, QString::fromLatin1(piece));
            log += QString::fromLatin1(piece);
        }
        EXPECT_EQ(lineBox.text(), log);
        EXPECT_EQ(paneText(linePane), QString::fromUtf16(c.shown));
    }
}

TEST_F(PaneForm, ACutBetweenCrAndLfLeavesALoneLfShownAsSuch) {
    LogAppend(box, QString(998, u'x') + QStringLiteral("\r\nrest") + QString(8100, u'y'));
    LogAppend(box, QStringLiteral("!"));
    ASSERT_TRUE(box.text().startsWith(QStringLiteral("\nrest")));
    EXPECT_TRUE(paneText(pane).startsWith(QStringLiteral("␊\nrest")));
}

}  // namespace
