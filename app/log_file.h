#pragma once

#include <QString>

#include <memory>
#include <string>

#include "gpib/append_file.h"

class ZAQ415XDP926;

// The file the panel keeps its whole log in: every text logged, appended in UTF-8 exactly as it
// was logged, so the file holds the session the pane has cut. Each flush is one checked write
// (gpib::AppendFile): a press's log that cannot be written is said, and where writing resumes a
// line in brackets says how much is missing there.
class LogFile {
public:
    // The file at path opened for appending, or nullptr with `error` saying why it cannot be.
    static std::unique_ptr<LogFile> open(const std::string& path, std::string& error);

    explicit LogFile(std::unique_ptr<gpib::AppendFile> file) : file_(std::move(file)) {}
    ~LogFile() { flush(); }

    void append(const QString& text);
    void flush();

    // Says the first failed write (gpib::AppendFile::setFailureReport).
    void setFailureReport(gpib::AppendFile::FailureReport report) {
        file_->setFailureReport(std::move(report));
    }

    // Keeps every text the window logs, flushed at the end of each press (and when the file is
    // closed). The file must outlive the window.
    void keep(ZAQ415XDP926& window);

private:
    std::unique_ptr<gpib::AppendFile> file_;
    std::string pending_;
};
