#pragma once

#include <QString>

#include <fstream>
#include <memory>
#include <string>

// The file the panel keeps its whole log in: every text logged, appended in UTF-8 exactly as it
// was logged and flushed at once, so the file holds the session the pane has cut.
class LogFile {
public:
    // The file at path opened for appending, or nullptr with `error` saying why it cannot be.
    static std::unique_ptr<LogFile> open(const std::string& path, std::string& error);

    explicit LogFile(std::unique_ptr<std::ofstream> file) : file_(std::move(file)) {}

    void append(const QString& text);

private:
    std::unique_ptr<std::ofstream> file_;
};
