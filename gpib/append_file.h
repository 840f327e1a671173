#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace gpib {

// A file that is appended to with every write checked: the trace and the kept log. Each write()
// hands the system all of its bytes or counts what it could not. The first write that fails is
// said once, through the failure report, naming the file and the system's reason; later writes
// are tried again, and the first that succeeds after a failure is preceded by the gap mark, so
// that the file says where it lacks something. Not safe to call from several threads at once.
class AppendFile {
public:
    // The writes lost since the last one that could be made.
    struct Gap {
        long writes = 0;
        long long bytes = 0;   // of those writes, the bytes not written
        std::string reason;    // the system's reason, for the first of them
        bool midLine = false;  // the file was left within a line ('\n' not written last)
    };
    using GapMark = std::function<std::string(const Gap& gap)>;
    using FailureReport = std::function<void(const std::string& line)>;

    // The file at path opened for appending (created when missing), or nullptr with `error`
    // saying in one line why it cannot be. The open never blocks: a pipe with no reader is
    // refused. `what` names the file's use in the failure line, e.g. "the trace".
    static std::unique_ptr<AppendFile> open(const std::string& path, std::string what,
                                            GapMark gapMark, std::string& error);
    // The process's standard error, which stays open after this is gone.
    static std::unique_ptr<AppendFile> standardError(std::string what, GapMark gapMark);

    AppendFile(const AppendFile&) = delete;
    AppendFile& operator=(const AppendFile&) = delete;
    ~AppendFile();

    // Says the first failure from now on; a failure said before it was set is said at once.
    void setFailureReport(FailureReport report);
    // Writes all of bytes (after the gap mark, when a write failed before); false when it could
    // not.
    bool write(std::string_view bytes);
    // Whether any write has failed.
    bool failed() const { return failed_; }

private:
    AppendFile(int descriptor, bool owned, std::string name, GapMark gapMark);
    // Writes what it can of bytes; the system's reason when not all of it.
    std::string writeAll(std::string_view bytes, std::size_t& written);
    void fail(std::string_view bytes, std::size_t written, const std::string& reason);

    const int descriptor_;
    const bool owned_;
    const std::string name_;  // e.g. the trace "/dev/full"
    const GapMark gapMark_;
    FailureReport report_;
    std::string unsaid_;  // the failure line when there was no report to say it
    bool failed_ = false;
    Gap gap_;
    bool endsLine_ = true;
};

}  // namespace gpib
