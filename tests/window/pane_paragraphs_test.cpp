// A line longer than the pane lays out as one paragraph shows as several, at places fixed in the
// line; the log, the cuts and what the operator copies hold the line as it was.
#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "tests/window/pane_rules.h"
#include "window/log.h"
#include "window/log_pane.h"
#include "window/plain_text_log_box.h"
#include "window/string_log_box.h"

namespace {

// A line of `length` characters, each telling its place apart from its neighbours'.
QString numbered(qsizetype length) {
    QString line;
    for (qsizetype i = 0; i < length; ++i) line += QChar(char16_t(u'A' + i % 26));
    return line;
}

std::vector<qsizetype> paragraphLengths(const QPlainTextEdit& pane) {
    std::vector<qsizetype> lengths;
    for (QTextBlock block = pane.document()->begin(); block.isValid(); block = block.next())
        lengths.push_back(block.length() - 1);
    return lengths;
}

// What the operator gets from selecting the pane's characters [from, to) and copying them.
QString copied(QPlainTextEdit& pane, qsizetype from, qsizetype to) {
    QTextCursor selection(pane.document());
    selection.setPosition(int(from));
    selection.setPosition(int(to), QTextCursor::KeepAnchor);
    pane.setTextCursor(selection);
    QApplication::clipboard()->clear();
    pane.copy();
    return QApplication::clipboard()->text();
}

TEST(PaneParagraphs, ALongLineShowsAsParagraphsOf4096Characters) {
    const QString pair = QStringLiteral("\U0001F600");
    const struct {
        const char* name;
        QString log;
        std::vector<qsizetype> paragraphs;
    } cases[] = {
        {"a line of 8,500",
         QStringLiteral("ab\r\n") + numbered(8500) + QStringLiteral("\r\nz"),
         {2, 4096, 4096, 308, 1}},
        {"a line of 4,096, then its line end", numbered(4096) + QStringLiteral("\r\nz"), {4096, 1}},
        {"a lone CR at the break's place", numbered(4096) + QStringLiteral("\rz"), {4097, 1}},
        {"a surrogate pair across the break's place",
         numbered(4095) + pair + numbered(4100) + QStringLiteral("\r\n"),
         {4097, 4095, 5, 0}},
        {"one line after another",
         numbered(4500) + QStringLiteral("\r\n") + numbered(4500),
         {4096, 404, 4096, 404}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QPlainTextEdit pane;
        PlainTextLogBox box(pane);
        for (qsizetype at = 0; at < c.log.size(); at += 700) LogAppend(box, c.log.mid(at, 700));
        EXPECT_EQ(box.text(), c.log);
        EXPECT_EQ(paragraphLengths(pane), c.paragraphs);
        EXPECT_EQ(paneText(pane), paneShowing(c.log));
    }
}

// The cuts of the head take 999 characters at a time out of a long line; the paragraphs after the
// first keep their places in the line, and so their text.
TEST(PaneParagraphs, TheCutsOfTheHeadLeaveTheBreaksWhereTheyWere) {
    QPlainTextEdit pane;
    PlainTextLogBox box(pane);
    StringLogBox reference;
    const QString press = QStringLiteral("\r\nXDP-926 GPIB ADDRESS = 2\r\n終了処理開始・・・");
    QString whole = press + numbered(20000);
    for (LogBox* log : {static_cast<LogBox*>(&box), static_cast<LogBox*>(&reference)})
        LogAppend(*log, whole);
    for (int presses = 0; presses < 30; ++presses) {
        const qsizetype cutBefore = whole.size() - box.length();
        const QString secondParagraph = pane.document()->begin().next().text();
        {
            const PlainTextLogBox::Batch batch(box);
            for (LogBox* log : {static_cast<LogBox*>(&box), static_cast<LogBox*>(&reference)})
                LogAppend(*log, press);
        }
        whole += press;
        ASSERT_EQ(box.text(), reference.text());
        const qsizetype cut = whole.size() - box.length();
        ASSERT_EQ(paneText(pane), paneShowing(whole, cut)) << "after press " << presses;
        // A cut inside one of the line's paragraphs leaves the next one as it was.
        const qsizetype lineStart = press.size();
        const bool sameParagraph =
            cutBefore > lineStart && (cut - lineStart) / 4096 == (cutBefore - lineStart) / 4096;
        if (sameParagraph) {
            EXPECT_EQ(pane.document()->begin().next().text(), secondParagraph);
        }
    }
    EXPECT_GT(whole.size() - box.length(), press.size() + 2 * 4096) << "the cuts passed breaks";
}

// A copy holds the log's line whole where the pane breaks it, and a line end of the log as a line
// break, as it did before the breaks; a paste of it is the same text.
TEST(PaneParagraphs, ACopyOverABreakHoldsTheLineAsLogged) {
    LogPane pane;
    PlainTextLogBox box(pane);
    const QString line = numbered(9000);
    LogAppend(box, QStringLiteral("ab\r\n") + line + QStringLiteral("\r\nend"));
    // Pane positions: the line begins at 3, its breaks at 3 + 4096 and 3 + 8193.
    const qsizetype lineAt = 3;
    const qsizetype firstBreak = lineAt + 4096;
    const qsizetype secondBreak = firstBreak + 1 + 4096;
    const qsizetype lineEnd = secondBreak + 1 + 9000 - 8192;
    const struct {
        const char* name;
        qsizetype from;
        qsizetype to;
        QString text;
    } cases[] = {
        {"within one paragraph", lineAt + 10, lineAt + 20, line.mid(10, 10)},
        {"over one break", firstBreak - 5, firstBreak + 6, line.mid(4091, 10)},
        {"from the break on", firstBreak, firstBreak + 3, line.mid(4096, 2)},
        {"up to the break", firstBreak - 2, firstBreak + 1, line.mid(4094, 2)},
        {"over both breaks and the line's end", lineAt + 4000, lineEnd + 3,
         line.mid(4000) + QStringLiteral("\nen")},
        {"all of it", 0, lineEnd + 4, QStringLiteral("ab\n") + line + QStringLiteral("\nend")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(copied(pane, c.from, c.to), c.text);
    }
    // Pasted back over what it was copied from, the copy leaves the log as it was.
    const QString log = box.text();
    copied(pane, lineAt + 4000, lineEnd);
    pane.paste();
    EXPECT_EQ(box.text(), log);
    EXPECT_EQ(paneText(pane), paneShowing(log));
}

// An edit next to a break changes the log where the operator sees it; the break itself, being no
// character of the log, goes back where it was when the operator removes it.
TEST(PaneParagraphs, AnEditAtABreakChangesTheLogWhereItShows) {
    const QString line = numbered(5000);
    const QString log = QStringLiteral("ab\r\n") + line;
    const qsizetype lineAt = 3;  // in the pane and less one in the log
    const qsizetype breakAt = lineAt + 4096;
    const struct {
        const char* name;
        std::function<void(QPlainTextEdit&)> edit;
        QString log;
    } cases[] = {
        {"Backspace after the break",
         [&](QPlainTextEdit& pane) {
             QTextCursor cursor(pane.document());
             cursor.setPosition(int(breakAt + 1));
             pane.setTextCursor(cursor);
             QTest::keyClick(&pane, Qt::Key_Backspace);
         },
         log},
        {"Delete before the break",
         [&](QPlainTextEdit& pane) {
             QTextCursor cursor(pane.document());
             cursor.setPosition(int(breakAt));
             pane.setTextCursor(cursor);
             QTest::keyClick(&pane, Qt::Key_Delete);
         },
         log},
        {"typing after the break",
         [&](QPlainTextEdit& pane) {
             QTextCursor cursor(pane.document());
             cursor.setPosition(int(breakAt + 1));
             pane.setTextCursor(cursor);
             QTest::keyClicks(&pane, "#");
         },
         QString(log).insert(4 + 4096, u'#')},
        {"removing a selection over the break",
         [&](QPlainTextEdit& pane) {
             QTextCursor cursor(pane.document());
             cursor.setPosition(int(breakAt - 2));
             cursor.setPosition(int(breakAt + 3), QTextCursor::KeepAnchor);
             pane.setTextCursor(cursor);
             QTest::keyClick(&pane, Qt::Key_Delete);
         },
         QString(log).remove(4 + 4094, 4)},
        {"Enter over a selection after the break",
         [&](QPlainTextEdit& pane) {
             QTextCursor cursor(pane.document());
             cursor.setPosition(int(breakAt + 1));
             cursor.setPosition(int(breakAt + 3), QTextCursor::KeepAnchor);
             pane.setTextCursor(cursor);
             QTest::keyClick(&pane, Qt::Key_Return);
         },
         QString(log).replace(4 + 4096, 2, QStringLiteral("\r\n"))},
        {"Enter before the break",
         [&](QPlainTextEdit& pane) {
             QTextCursor cursor(pane.document());
             cursor.setPosition(int(breakAt));
             pane.setTextCursor(cursor);
             QTest::keyClick(&pane, Qt::Key_Return);
         },
         QString(log).insert(4 + 4096, QStringLiteral("\r\n"))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QPlainTextEdit pane;
        PlainTextLogBox box(pane);
        LogAppend(box, log);
        c.edit(pane);
        EXPECT_EQ(box.text(), c.log);
        EXPECT_EQ(paneText(pane), paneShowing(c.log));
    }
}

}  // namespace
