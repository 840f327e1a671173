#include "app/write_failure_report.h"

#include <QMetaObject>
#include <QTextCursor>
#include <QTextDocument>

#include <iostream>

gpib::AppendFile::FailureReport WriteFailureReport::report() {
    return [this](const std::string& line) {
        // Through std::cerr, which writes to a console as wide text.
        std::cerr << program_ << ": " << line << std::endl;
        const QString shown = QString::fromStdString(line);
        said_.append(shown);
        if (pane_) addToPane(shown);
    };
}

void WriteFailureReport::showIn(QPlainTextEdit& pane) {
    pane_ = &pane;
    for (const QString& line : std::as_const(said_)) addToPane(line);
}

void WriteFailureReport::addToPane(const QString& line) {
    // Queued: a press writes its trace and log from within the press.
    QMetaObject::invokeMethod(
        pane_.data(),
        [pane = pane_, line] {
            if (!pane) return;
            // A line of its own at the end, where the next press's lines then follow as usual.
            QTextCursor end(pane->document());
            end.movePosition(QTextCursor::End);
            const bool atLineStart = end.atBlockStart();
            end.insertText((atLineStart ? QString() : QStringLiteral("\n")) + line +
                           QStringLiteral("\n"));
        },
        Qt::QueuedConnection);
}
