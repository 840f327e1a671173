#include "app/log_file.h"

#include "text/translated.h"

namespace {

// A line of its own, in the log's CR LF, where log text was lost.
std::string gapMark(const gpib::AppendFile::Gap& gap) {
    return std::string(gap.midLine ? "\r\n" : "") + "[" + std::to_string(gap.bytes) +
           " bytes of the log could not be written here: " + gap.reason + "]\r\n";
}

}  // namespace

std::unique_ptr<gpib::AppendFile> openLogFile(const std::string& path, std::string& error) {
    return gpib::AppendFile::open(path, text::translated(TEXT_NOOP("Files", "the log")), gapMark,
                                  error);
}
