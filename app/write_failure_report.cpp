#include "app/write_failure_report.h"

#include <iostream>

gpib::AppendFile::FailureReport WriteFailureReport::report() {
    return [this](const std::string& line) {
        // Through std::cerr, which writes to a console as wide text.
        std::cerr << program_ << ": " << line << std::endl;
        said_.push_back(line);
        if (show_) show_(line);
    };
}

void WriteFailureReport::showBy(Show show) {
    show_ = std::move(show);
    for (const std::string& line : said_) show_(line);
}
