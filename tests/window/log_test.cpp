/*
 * Checks that appending to the log first cuts 999 characters off its head when it already holds
 * more than 9000, and only then adds the new text. The first tests run on a plain string box; the
 * next sends the same appends to a string box and to one backed by a Qt text pane and compares
 * them. The last ones check what the pane shows and that typing in it reaches the log.
 */
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

#include "tests/window/pane_rules.h"
#include "window/log.h"
#include "window/plain_text_log_box.h"
#include "window/string_log_box.h"

namespace {

struct TrimCase {
    const char* name;
    QString log;       // the log before the append
    QString expected;  // the log after appending "X"
};

std::vector<TrimCase> trimCases() {
    // The second argument of repeated counts characters, not repetitions: this is 2250 lines of
    // four characters, 9000 in all.
    const QString lines9000 = repeated(QStringLiteral("ab\r\n"), 9000);
    const QString lines9001 = repeated(QStringLiteral("ab\r\n"), 9001);
    const QString crlfOnly = repeated(QStringLiteral("\r\n"), 9000);
    // With 15 characters a line, 999 is 66 lines and 9 characters, so the log left by the cut
    // starts at J.
    const QString midLine = repeated(QStringLiteral("ABCDEFGHIJKLM\r\n"), 9001);
    const QString splitCrLf = repeated(QStringLiteral("ABCDEFGH\r\n"), 9010);
    return {
        {"exactly the limit, CR LF counting two, is left alone", lines9000, lines9000 + "X"},
        {"one past the limit loses its first 999 characters", lines9001, lines9001.mid(999) + "X"},
        {"a log of line ends only", crlfOnly, crlfOnly + "X"},
        {"the cut falls inside a line", midLine, midLine.mid(999) + "X"},
        {"the cut falls between CR and LF", splitCrLf, splitCrLf.mid(999) + "X"},
    };
}

TEST(LogAppend, CutsTheHeadOnlyPastTheLimit) {
    for (const TrimCase& c : trimCases()) {
        SCOPED_TRACE(c.name);
        StringLogBox box(c.log);
        LogAppend(box, QStringLiteral("X"));
        EXPECT_EQ(box.text(), c.expected);
        EXPECT_EQ(box.caret(), box.length());
    }
}

TEST(LogAppend, OnePastTheLimitGivesEightThousandTwoBeforeTheText) {
    StringLogBox box(repeated(QStringLiteral("0123456789\r\n"), 9001));
    // An empty append still cuts, because the length is tested before the text is added: 9001 -
    // 999 = 8002.
    LogAppend(box, QString());
    EXPECT_EQ(box.length(), 8002);
    EXPECT_TRUE(box.text().startsWith(
        QStringLiteral("3456789\r\n")));  // character 1000 is the 4th of line 84
}

TEST(LogAppend, TheLogMayExceedTheLimitByTheLastAppendUntilTheNextOne) {
    StringLogBox box(repeated(QStringLiteral("x"), 8990));
    const QString chunk = repeated(QStringLiteral("y"), 50);
    LogAppend(box, chunk);
    EXPECT_EQ(box.length(), 9040);
    LogAppend(box, chunk);
    // The second append finds 9040 characters, over the limit, so it cuts to 8041 and ends at
    // 8091.
    EXPECT_EQ(box.length(), 9040 - 999 + 50);
}

// The pane adapter holds the same text as the plain reference through appends and cuts, and shows
// it.
TEST(PaneLogText, KeepsTheTextOfThePlainReference) {
    for (const TrimCase& c : trimCases()) {
        SCOPED_TRACE(c.name);
        QPlainTextEdit pane;
        PlainTextLogBox fresh(pane);
        StringLogBox reference;
        // Build the log by appends, as the panel does, then push it past the limit twice.
        for (qsizetype at = 0; at < c.log.size(); at += 700) {
            // Twelve full pieces make 8400 characters, so the last one still arrives below the
            // limit and building the log cuts nothing.
            LogAppend(fresh, c.log.mid(at, 700));
            LogAppend(reference, c.log.mid(at, 700));
        }
        // The CR ending the second piece and the LF opening the third form one pair split across
        // two appends.
        for (const char* more : {"X", "\nY\r", "\nZ"}) {
            LogAppend(fresh, QString::fromLatin1(more));
            LogAppend(reference, QString::fromLatin1(more));
            ASSERT_EQ(fresh.text(), reference.text());
        }
        // Every CR LF shows as one line break; a cut between CR and LF leaves a lone LF.
        EXPECT_EQ(paneText(pane), paneShowing(fresh.text()));
    }
}

class PaneLog : public ::testing::Test {
protected:
    QPlainTextEdit pane;
    // Must stay declared after the pane it is bound to, since members are built in declaration
    // order and destroyed in reverse.
    PlainTextLogBox box{pane};
};

TEST_F(PaneLog, ShowsEveryReceivedByteAsOneCharacterOfText) {
    // The explicit length keeps the NUL and what follows it, which a plain C string would drop.
    const QString reply = QString::fromLatin1("<b>5</b>\0\x01\xE9\x7F", 12);
    LogAppend(box, QStringLiteral("受信データ「") + reply + QStringLiteral("」\r\n"));
    EXPECT_EQ(box.text(), QStringLiteral("受信データ「") + reply + QStringLiteral("」\r\n"));
    EXPECT_EQ(pane.toPlainText(), QStringLiteral("受信データ「<b>5</b>␀␁é␡」\n"));
}

TEST_F(PaneLog, BreaksLinesAtCrLfLoneCrAndLoneLf) {
    for (const char* piece : {"a\r", "\nb\r", "c\n", "d\r\n", "e"})
        LogAppend(box, QString::fromLatin1(piece));
    EXPECT_EQ(box.text(), QStringLiteral("a\r\nb\rc\nd\r\ne"));
    EXPECT_EQ(paneText(pane), QStringLiteral("a\nb␍\nc␊\nd\ne"));
    // Qt's character count includes the final paragraph separator, so the last cursor position is
    // one less.
    EXPECT_EQ(pane.textCursor().position(), pane.document()->characterCount() - 1);
}

TEST_F(PaneLog, WhatTheOperatorTypesBecomesPartOfTheLog) {
    LogAppend(box, QStringLiteral("line\r\n"));
    pane.moveCursor(QTextCursor::End);
    QTest::keyClicks(&pane, "note");
    LogAppend(box, QStringLiteral("\r\nnext"));
    EXPECT_EQ(box.text(), QStringLiteral("line\r\nnote\r\nnext"));
}

}  // namespace
