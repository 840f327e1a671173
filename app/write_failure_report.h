#pragma once

#include <QPlainTextEdit>
#include <QPointer>
#include <QStringList>

#include "gpib/append_file.h"

// Says the failed writes of the files a program keeps (its trace, its log): each file's first
// failure on standard error at once, under the program's name, and in the log pane too once there
// is one, after the press under way, so that the press's own lines stay together. It must outlive
// the files it is given to.
class WriteFailureReport {
public:
    explicit WriteFailureReport(const char* program) : program_(program) {}

    // The report to give to a file.
    gpib::AppendFile::FailureReport report();
    // From now on failures are said in the pane too, and those said before are added to it.
    void showIn(QPlainTextEdit& pane);

private:
    void addToPane(const QString& line);

    const char* const program_;
    QPointer<QPlainTextEdit> pane_;
    QStringList said_;
};
