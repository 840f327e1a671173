#include "app/write_failure_report.h"

#include <QMetaObject>

#include <cstdio>

gpib::AppendFile::FailureReport WriteFailureReport::report() {
    return [this](const std::string& line) {
        std::fprintf(stderr, "%s: %s\n", program_, line.c_str());
        std::fflush(stderr);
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
            if (pane) pane->appendPlainText(line);
        },
        Qt::QueuedConnection);
}
