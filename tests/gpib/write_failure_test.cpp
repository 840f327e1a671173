// A trace whose writes fail and then succeed again, as on a file system that fills and is freed:
// the file's size limit (RLIMIT_FSIZE) makes the system refuse the writes that pass it.
#include <sys/resource.h>

#include <gtest/gtest.h>

#include <csignal>
#include <sstream>
#include <string>
#include <vector>

#include "gpib/trace_line.h"
#include "sim/replay.h"
#include "tests/support/trace_file.h"

namespace {

using gpib::Call;

// While it lives, a file may grow to `bytes` and no further.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        std::signal(SIGXFSZ, SIG_IGN);  // the write fails with EFBIG instead
        getrlimit(RLIMIT_FSIZE, &before_);
        rlimit limited = before_;
        limited.rlim_cur = bytes;
        EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &before_); }

private:
    rlimit before_{};
};

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> all;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) all.push_back(line);
    return all;
}

void writeCall(gpib::TraceWriter& writer) {
    const auto now = gpib::TraceWriter::Clock::now();
    writer.write({Call::ibsic, {0}, "", 0x0130, {0x0130, 0, 0}}, now, now);
}

const std::string kReason = "File too large";

TEST(TraceWriteFailure, IsSaidOnceAndTheGapIsMarkedWhereWritingResumes) {
    const struct {
        const char* name;
        int writtenBefore;  // calls written before the limit
        rlim_t room;        // bytes the file may then grow by
        int lost;           // calls written while it may not
        std::vector<std::string>
            shape;  // each line: "#" first line, "N" call N, "?" cut, or the line
    } cases[] = {
        {"nothing written at all",
         0,
         0,
         3,
         {"# 3 lines could not be written here: " + kReason, "#", "4"}},
        {"a call's line lost whole",
         2,
         0,
         1,
         {"#", "1", "2", "# 1 line could not be written here: " + kReason, "4"}},
        {"a call's line cut",
         1,
         10,
         2,
         {"#", "1", "?", "# 2 lines could not be written here: " + kReason, "4"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test_support::TraceFile file(std::string("write_failure_") + std::to_string(c.lost) +
                                     std::to_string(c.writtenBefore));
        std::vector<std::string> said;
        file.writer->setFailureReport([&](const std::string& line) { said.push_back(line); });
        for (int i = 0; i < c.writtenBefore; ++i) writeCall(*file.writer);
        {
            const FileSizeLimit limit(file.text().size() + c.room);
            for (int i = 0; i < c.lost; ++i) writeCall(*file.writer);
        }
        EXPECT_TRUE(file.writer->failed());
        writeCall(*file.writer);

        EXPECT_EQ(said, (std::vector<std::string>{
                            "cannot write the trace \"" + file.path + "\": " + kReason +
                            "; each later write is tried again, and a gap marked where writing "
                            "resumes"}));
        const std::vector<std::string> lines = linesOf(file.text());
        ASSERT_EQ(lines.size(), c.shape.size()) << file.text();
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const std::string& expected = c.shape[i];
            if (expected == "#")
                EXPECT_TRUE(lines[i].starts_with("# p 1 trace; driver: d; started ")) << lines[i];
            else if (expected == "?")
                EXPECT_EQ(lines[i].size(), c.room) << lines[i];
            else if (expected.size() <= 2)
                EXPECT_EQ(gpib::parseTraceLine(lines[i]).value().sequence, std::stol(expected));
            else
                EXPECT_EQ(lines[i], expected);
        }
    }
}

// A trace that lost lines whole is still a recording: the mark is passed over.
TEST(TraceWriteFailure, TheMarkIsPassedOverByTheReader) {
    test_support::TraceFile file("write_failure_read");
    writeCall(*file.writer);
    {
        const FileSizeLimit limit(file.text().size());
        writeCall(*file.writer);
    }
    writeCall(*file.writer);
    std::istringstream in(file.text());
    const sim::Recording recording = sim::readRecording(in);
    EXPECT_EQ(recording.error, "");
    ASSERT_EQ(recording.calls.size(), 2u);
    EXPECT_EQ(recording.calls[1].traced.sequence, 3);
}

}  // namespace
