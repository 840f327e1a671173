#pragma once

#include <memory>
#include <string>

#include "gpib/append_file.h"

// The file the panel keeps its whole log in (--log), opened for appending: every text logged goes
// there in UTF-8 exactly as it was logged, so the file holds the session the pane has cut. Each
// flush is one checked write: a press's log that cannot be written is said, and where writing
// resumes a line in brackets says how much is missing there. nullptr, with `error` saying why,
// when it cannot be opened.
std::unique_ptr<gpib::AppendFile> openLogFile(const std::string& path, std::string& error);
