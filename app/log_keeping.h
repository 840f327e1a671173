#pragma once

#include <QString>

#include <string>

#include "gpib/append_file.h"

class ZAQ415XDP926;

// Keeps every text the window logs in the log file (app/log_file.h), flushed at the end of each
// press and when the keeping ends. The file and the keeping must outlive the window.
class LogKeeping {
public:
    LogKeeping(gpib::AppendFile& file, ZAQ415XDP926& window);
    ~LogKeeping() { flush(); }
    LogKeeping(const LogKeeping&) = delete;
    LogKeeping& operator=(const LogKeeping&) = delete;

    void append(const QString& text);
    void flush();

private:
    gpib::AppendFile& file_;
    std::string pending_;
};
