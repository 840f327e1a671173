#include "app/write_failures_in_pane.h"

#include <QMetaObject>
#include <QPointer>
#include <QTextCursor>
#include <QTextDocument>

void showWriteFailuresIn(WriteFailureReport& report, QPlainTextEdit& pane) {
    report.showBy([pane = QPointer<QPlainTextEdit>(&pane)](const std::string& said) {
        if (!pane) return;
        // Queued: a press writes its trace and log from within the press.
        QMetaObject::invokeMethod(
            pane.data(),
            [pane, line = QString::fromStdString(said)] {
                if (!pane) return;
                // A line of its own at the end, where the next press's lines then follow as usual.
                QTextCursor end(pane->document());
                end.movePosition(QTextCursor::End);
                const bool atLineStart = end.atBlockStart();
                end.insertText((atLineStart ? QString() : QStringLiteral("\n")) + line +
                               QStringLiteral("\n"));
            },
            Qt::QueuedConnection);
    });
}
