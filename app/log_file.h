#pragma once

#include <QString>

#include <fstream>
#include <memory>
#include <string>

class ZAQ415XDP926;

// The file the panel keeps its whole log in: every text logged, appended in UTF-8 exactly as it
// was logged, so the file holds the session the pane has cut.
class LogFile {
public:
    // The file at path opened for appending, or nullptr with `error` saying why it cannot be.
    static std::unique_ptr<LogFile> open(const std::string& path, std::string& error);

    explicit LogFile(std::unique_ptr<std::ofstream> file) : file_(std::move(file)) {}

    void append(const QString& text);
    void flush();

    // Keeps every text the window logs, flushed at the end of each press (and when the file is
    // closed). The file must outlive the window.
    void keep(ZAQ415XDP926& window);

private:
    std::unique_ptr<std::ofstream> file_;
};
