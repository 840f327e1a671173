#pragma once

#include <cstdio>
#include <memory>
#include <ostream>
#include <streambuf>
#include <string>

#include "app/terminal_encoder.h"

// Watches what goes to standard output and standard error through std::cout and std::cerr
// while it lives, for the command-line forms, whose output is their answer: each stream's first
// failed write is kept with the system's reason (a full device, a closed stream, a reader that
// has gone). finish() flushes both and says a failure in one line on standard error, where that
// can still be written. Text goes out in the terminal's encoding (TerminalEncoder), but for a
// reply's bytes on standard output (keepOutputBytes).
class StandardStreams {
public:
    explicit StandardStreams(const char* program);
    StandardStreams(const StandardStreams&) = delete;
    StandardStreams& operator=(const StandardStreams&) = delete;

    // From now on standard output gets its bytes exactly as they are written.
    void keepOutputBytes();
    // The exit status: `status`, or 1 where it was 0 and a write failed.
    int finish(int status);

private:
    // Passes every write on to the stream's own buffer, in the terminal's encoding where it has
    // an encoder, keeping the first failure's reason.
    class WatchedBuffer final : public std::streambuf {
    public:
        WatchedBuffer(std::ostream& stream, std::FILE* file, TerminalEncoder* encoder);
        ~WatchedBuffer() override;
        WatchedBuffer(const WatchedBuffer&) = delete;
        WatchedBuffer& operator=(const WatchedBuffer&) = delete;

        // What was written so far passed on, and bytes exactly as written from now on.
        void keepBytes();
        // Flushed to the system; the reason of the first failed write, empty when none failed.
        std::string flushed();
        // A text in the encoding this stream writes.
        std::string encoded(std::string text) const;

    protected:
        int_type overflow(int_type c) override;
        std::streamsize xsputn(const char* bytes, std::streamsize count) override;
        int sync() override;

    private:
        // Passes on what can be encoded of what is held; whether all of that was taken.
        bool passOnHeld();
        void fail();

        std::ostream& stream_;
        std::FILE* const file_;  // the C stream beneath, which other writers use too
        std::streambuf* const target_;
        TerminalEncoder* encoder_;
        std::string held_;  // written, not yet encoded: the rest of its line to come
        std::string reason_;
        bool failed_ = false;
    };

    const char* const program_;
    const std::unique_ptr<TerminalEncoder> encoder_;
    WatchedBuffer output_;
    WatchedBuffer error_;
};
