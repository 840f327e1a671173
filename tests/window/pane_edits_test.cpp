#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextCursor>

#include <gtest/gtest.h>

#include <functional>

#include "tests/window/pane_rules.h"
#include "window/log.h"
#include "window/plain_text_log_box.h"

namespace {

// A log holding a reply with control bytes, a no-break space and its CR LF, then a reply that
// ends in a lone CR, then the next line.
const QString kReply = QString::fromLatin1(
    "A\0\x01\x1b\x7f\x80\x9f\xa0"
    "B\r\n",
    11);
const QString kLog =
    QStringLiteral("受信データ「") + kReply + QStringLiteral("」\r\n受信「C\rD」\r\n終了");

// Puts the pane's cursor right after the first `mark` in what the pane shows, or right before it.
void cursorAt(QPlainTextEdit& pane, const QString& mark, bool after = true) {
    const qsizetype found = paneText(pane).indexOf(mark);
    ASSERT_GE(found, 0) << mark.toStdString();
    QTextCursor cursor(pane.document());
    cursor.setPosition(int(found + (after ? mark.size() : 0)));
    pane.setTextCursor(cursor);
}

void selectFromTo(QPlainTextEdit& pane, const QString& from, const QString& through) {
    const QString shown = paneText(pane);
    const qsizetype start = shown.indexOf(from);
    const qsizetype end = shown.indexOf(through, start) + through.size();
    QTextCursor cursor(pane.document());
    cursor.setPosition(int(start));
    cursor.setPosition(int(end), QTextCursor::KeepAnchor);
    pane.setTextCursor(cursor);
}

void paste(QPlainTextEdit& pane, const QString& text) {
    QApplication::clipboard()->setText(text);
    pane.paste();
}

// Replaces the pane's whole text by the same with `before` replaced by `after`, in one edit that
// the pane reports as a change of everything.
void rewriteWhole(QPlainTextEdit& pane, const QString& before, const QString& after) {
    const QString shown = paneText(pane);
    QTextCursor all(pane.document());
    all.beginEditBlock();
    all.select(QTextCursor::Document);
    all.removeSelectedText();
    all.insertText(QString(shown).replace(before, after));
    all.endEditBlock();
}

// The log with `removed` characters at `at` replaced by `inserted`.
QString edited(qsizetype at, qsizetype removed, const QString& inserted) {
    return QString(kLog).replace(at, removed, inserted);
}

qsizetype logIndex(const QString& mark) {
    return kLog.indexOf(mark);
}

struct EditCase {
    const char* name;
    std::function<void(QPlainTextEdit&)> edit;
    QString log;  // the log after the edit
};

std::vector<EditCase> editCases() {
    const qsizetype reply = logIndex(kReply);
    const qsizetype lone = logIndex(QStringLiteral("C\r"));
    return {
        {"typing at the end",
         [](QPlainTextEdit& pane) {
             pane.moveCursor(QTextCursor::End);
             QTest::keyClicks(&pane, "memo");
         },
         kLog + "memo"},
        {"Enter at the end makes a CR LF",
         [](QPlainTextEdit& pane) {
             pane.moveCursor(QTextCursor::End);
             QTest::keyClick(&pane, Qt::Key_Return);
             QTest::keyClicks(&pane, "x");
         },
         kLog + "\r\nx"},
        {"typing among the control bytes of a reply",
         [](QPlainTextEdit& pane) {
             cursorAt(pane, QStringLiteral("␁"));
             QTest::keyClicks(&pane, "x");
         },
         edited(reply + 3, 0, "x")},
        {"typing after the no-break space",
         [](QPlainTextEdit& pane) {
             cursorAt(pane, QStringLiteral("㉜"));
             QTest::keyClicks(&pane, "y");
         },
         edited(reply + 8, 0, "y")},
        {"Backspace takes one control byte",
         [](QPlainTextEdit& pane) {
             cursorAt(pane, QStringLiteral("␀"));
             QTest::keyClick(&pane, Qt::Key_Backspace);
         },
         edited(reply + 1, 1, "")},
        {"Delete across a CR LF takes both",
         [](QPlainTextEdit& pane) {
             selectFromTo(pane, QStringLiteral("B"), QStringLiteral("\n"));
             QTest::keyClick(&pane, Qt::Key_Delete);
         },
         edited(reply + 8, 3, "")},
        {"Backspace at a line's start takes the CR LF before it",
         [](QPlainTextEdit& pane) {
             cursorAt(pane, QStringLiteral("」\n受信「"), false);
             pane.moveCursor(QTextCursor::Down);
             pane.moveCursor(QTextCursor::StartOfLine);
             QTest::keyClick(&pane, Qt::Key_Backspace);
         },
         edited(logIndex(QStringLiteral("」\r\n受信「")) + 1, 2, "")},
        {"typing at the end of a line that ends in a lone CR",
         [](QPlainTextEdit& pane) {
             cursorAt(pane, QStringLiteral("C␍"));
             QTest::keyClicks(&pane, "k");
         },
         edited(lone + 1, 0, "k")},
        {"Delete of a lone CR's line break takes the CR",
         [](QPlainTextEdit& pane) {
             cursorAt(pane, QStringLiteral("C␍"));
             QTest::keyClick(&pane, Qt::Key_Delete);
         },
         edited(lone + 1, 1, "")},
        {"pasting a control picture keeps the picture",
         [](QPlainTextEdit& pane) {
             pane.moveCursor(QTextCursor::End);
             paste(pane, QStringLiteral("p␀q␍\u00A0"));
         },
         kLog + QStringLiteral("p␀q␍\u00A0")},
        {"pasting control characters and line ends",
         [](QPlainTextEdit& pane) {
             cursorAt(pane, QStringLiteral("終"), false);
             paste(pane, QString::fromLatin1("a\tb\x01\r\nc\nd"));
         },
         edited(logIndex(QStringLiteral("終了")), 0, QString::fromLatin1("a\tb\x01\r\nc\r\nd"))},
        {"pasting a picture over a lone CR and its line break",
         [](QPlainTextEdit& pane) {
             selectFromTo(pane, QStringLiteral("␍"), QStringLiteral("\n"));
             paste(pane, QStringLiteral("␍x"));
         },
         edited(lone + 1, 1, QStringLiteral("␍x"))},
        {"a change that the pane reports over its whole text",
         [](QPlainTextEdit& pane) {
             rewriteWhole(pane, QStringLiteral("終了"), QStringLiteral("終わり"));
         },
         edited(logIndex(QStringLiteral("終了")), 2, QStringLiteral("終わり"))},
        {"the same, the line break of a lone CR replaced",
         [](QPlainTextEdit& pane) {
             rewriteWhole(pane, QStringLiteral("C␍\nD"), QStringLiteral("C␍xD"));
         },
         edited(lone + 1, 1, QStringLiteral("␍x"))},
        {"replacing a selection inside a reply",
         [](QPlainTextEdit& pane) {
             selectFromTo(pane, QStringLiteral("␁"), QStringLiteral("⓪"));
             QTest::keyClicks(&pane, "z");
         },
         edited(reply + 2, 4, "z")},
        {"no undo: Ctrl+Z leaves what was typed",
         [](QPlainTextEdit& pane) {
             pane.moveCursor(QTextCursor::End);
             QTest::keyClicks(&pane, "w");
             QTest::keyClick(&pane, Qt::Key_Z, Qt::ControlModifier);
         },
         kLog + "w"},
    };
}

// An edit in the pane is the same edit of the log, at the same place: every other character of the
// log stays as it was, control bytes, no-break space and lone CR included. The pane then shows the
// log's form, the next append follows the edit, and the next cut drops exactly 999 characters.
TEST(PaneEdits, AnOperatorsEditChangesTheLogAtTheSamePlaceAndNothingElse) {
    for (const EditCase& c : editCases()) {
        SCOPED_TRACE(c.name);
        QPlainTextEdit pane;
        PlainTextLogBox box(pane);
        LogAppend(box, kLog);
        c.edit(pane);
        EXPECT_EQ(box.text(), c.log);
        if (box.text() != c.log) continue;
        EXPECT_EQ(paneText(pane), paneShowing(c.log));

        LogAppend(box, QStringLiteral("\r\nnext"));
        EXPECT_EQ(box.text(), c.log + "\r\nnext");
        const QString longer = box.text() + QString(9000, u'.');
        LogAppend(box, QString(9000, u'.'));
        LogAppend(box, QStringLiteral("!"));
        EXPECT_EQ(box.text(), longer.mid(999) + "!");
        EXPECT_EQ(paneText(pane), paneShowing(longer + "!", 999));
    }
}

}  // namespace
