#pragma once

#include <cstdio>
#include <ostream>
#include <streambuf>
#include <string>

// Watches what goes to standard output and standard error through std::cout and std::cerr
// while it lives, for the command-line forms, whose output is their answer: each stream's first
// failed write is kept with the system's reason (a full device, a closed stream, a reader that
// has gone). finish() flushes both and says a failure in one line on standard error, where that
// can still be written.
class StandardStreams {
public:
    explicit StandardStreams(const char* program);
    StandardStreams(const StandardStreams&) = delete;
    StandardStreams& operator=(const StandardStreams&) = delete;

    // The exit status: `status`, or 1 where it was 0 and a write failed.
    int finish(int status);

private:
    // Passes every write on to the stream's own buffer, keeping the first failure's reason.
    class WatchedBuffer final : public std::streambuf {
    public:
        WatchedBuffer(std::ostream& stream, std::FILE* file);
        ~WatchedBuffer() override;
        WatchedBuffer(const WatchedBuffer&) = delete;
        WatchedBuffer& operator=(const WatchedBuffer&) = delete;

        // Flushed to the system; the reason of the first failed write, empty when none failed.
        std::string flushed();

    protected:
        int_type overflow(int_type c) override;
        std::streamsize xsputn(const char* bytes, std::streamsize count) override;
        int sync() override;

    private:
        void fail();

        std::ostream& stream_;
        std::FILE* const file_;  // the C stream beneath, which other writers use too
        std::streambuf* const target_;
        std::string reason_;
        bool failed_ = false;
    };

    const char* const program_;
    WatchedBuffer output_;
    WatchedBuffer error_;
};
