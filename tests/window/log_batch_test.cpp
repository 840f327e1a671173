#include <QPlainTextEdit>
#include <QTextCursor>

#include <gtest/gtest.h>

#include <functional>

#include "tests/window/pane_rules.h"
#include "window/log.h"
#include "window/plain_text_log_box.h"
#include "window/string_log_box.h"

namespace {

void appendAll(LogBox& box, const QString& text, qsizetype pieceLength) {
    for (qsizetype at = 0; at < text.size(); at += pieceLength)
        LogAppend(box, text.mid(at, pieceLength));
}

struct BatchCase {
    const char* name;
    QString before;                    // appended one by one before the batch
    std::function<void(LogBox&)> run;  // what happens to the log while the batch holds
};

std::vector<BatchCase> batchCases() {
    const QString lines = QStringLiteral("0123456789abcdefghi\r\n");
    return {
        {"line ends split across appends", QStringLiteral("x\r"),
         [](LogBox& box) {
             for (const char* piece : {"\nA\r", "\n", "B\r", "\r\n", "C"})
                 LogAppend(box, QString::fromLatin1(piece));
         }},
        {"the log passes the limit inside the batch", repeated(lines, 8990),
         [lines](LogBox& box) { appendAll(box, repeated(lines, 300), 40); }},
        {"the cut reaches appends the batch still holds", QString(),
         [lines](LogBox& box) { appendAll(box, repeated(lines, 9500), 100); }},
        {"the cut falls between the shown CR and a held-back LF", QString(998, u'a') + u'\r',
         [lines](LogBox& box) {
             LogAppend(box, u'\n' + repeated(lines, 8100));
             LogAppend(box, QStringLiteral("X"));
         }},
        {"the cut takes the head of one long line", QString(8990, u'x'),
         [lines](LogBox& box) { appendAll(box, repeated(lines, 3000), 40); }},
        {"an edit inside the log, away from its end", repeated(lines, 200),
         [](LogBox& box) {
             LogAppend(box, QStringLiteral("tail\r"));
             box.setCaret(5);
             box.replaceSelection(QStringLiteral("\r\nmid"));
             box.setCaret(box.length());
             box.replaceSelection(QStringLiteral("\nend"));
         }},
    };
}

// A batch changes when the pane gets the log, never what it shows: the same steps with and without
// one leave the same text, the same pane and the pane's cursor at the same place with nothing
// selected.
TEST(PaneLogBatch, LeavesThePaneAsTheSameStepsOneByOne) {
    for (const BatchCase& c : batchCases()) {
        SCOPED_TRACE(c.name);
        QPlainTextEdit plainPane;
        PlainTextLogBox plain(plainPane);
        QPlainTextEdit batchedPane;
        PlainTextLogBox batched(batchedPane);
        appendAll(plain, c.before, 700);
        appendAll(batched, c.before, 700);
        // The operator has left a selection at the start of both panes.
        for (QPlainTextEdit* pane : {&plainPane, &batchedPane}) {
            QTextCursor selection(pane->document());
            selection.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
            pane->setTextCursor(selection);
        }

        c.run(plain);
        {
            const PlainTextLogBox::Batch batch(batched);
            c.run(batched);
        }
        ASSERT_EQ(batched.text(), plain.text());
        EXPECT_EQ(batchedPane.toPlainText(), plainPane.toPlainText());
        EXPECT_EQ(batchedPane.textCursor().position(), plainPane.textCursor().position());
        EXPECT_FALSE(batchedPane.textCursor().hasSelection());
    }
}

// A line far past the log's limit, pasted by the operator, stays in the log as pasted, and the
// presses after it cut it 999 characters at a time as any text, while the pane shows the log.
TEST(PaneLogBatch, PressesAfterALongPastedLineCutItAsAnyText) {
    const QString pasted(30000, u'y');
    const QString press = QStringLiteral("\r\nXDP-926 GPIB ADDRESS = 2\r\n終了処理開始・・・");
    QPlainTextEdit pane;
    PlainTextLogBox box(pane);
    LogAppend(box, press);
    pane.moveCursor(QTextCursor::End);
    pane.insertPlainText(pasted);
    StringLogBox expected(press + pasted);
    QString whole = press + pasted;
    ASSERT_EQ(box.text(), expected.text());
    for (int presses = 0; presses < 40; ++presses) {
        const PlainTextLogBox::Batch batch(box);
        for (LogBox* log : {static_cast<LogBox*>(&box), static_cast<LogBox*>(&expected)}) {
            LogAppend(*log, press);
            LogAppend(*log, QStringLiteral("・・完了"));
        }
        whole += press + QStringLiteral("・・完了");
    }
    EXPECT_EQ(box.text(), expected.text());
    EXPECT_LE(box.length(), kLogLimit + press.size() + 5);
    EXPECT_EQ(paneText(pane), paneShowing(whole, whole.size() - box.length()));
    EXPECT_EQ(pane.textCursor().position(), pane.document()->characterCount() - 1);
}

}  // namespace
