#include "app/standard_streams.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

#include "text/translated.h"

StandardStreams::WatchedBuffer::WatchedBuffer(std::ostream& stream, std::FILE* file)
    : stream_(stream), file_(file), target_(stream.rdbuf(this)) {}

StandardStreams::WatchedBuffer::~WatchedBuffer() {
    stream_.rdbuf(target_);
}

StandardStreams::WatchedBuffer::int_type StandardStreams::WatchedBuffer::overflow(int_type c) {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    if (traits_type::eq_int_type(target_->sputc(traits_type::to_char_type(c)), traits_type::eof()))
        fail();
    return failed_ ? traits_type::eof() : c;
}

std::streamsize StandardStreams::WatchedBuffer::xsputn(const char* bytes, std::streamsize count) {
    const std::streamsize written = target_->sputn(bytes, count);
    if (written != count) fail();
    return written;
}

int StandardStreams::WatchedBuffer::sync() {
    if (target_->pubsync() != 0) fail();
    return failed_ ? -1 : 0;
}

void StandardStreams::WatchedBuffer::fail() {
    if (failed_) return;
    failed_ = true;
    // A stream that failed without a reason from the system (errno 0) says an input/output error.
    reason_ = std::strerror(errno != 0 ? errno : EIO);
}

std::string StandardStreams::WatchedBuffer::flushed() {
    errno = 0;
    sync();
    // What was written past std::cout and std::cerr (fprintf) is in the C stream's error mark.
    if (!failed_ && (std::fflush(file_) != 0 || std::ferror(file_) != 0)) fail();
    return reason_;
}

StandardStreams::StandardStreams(const char* program)
    : program_(program), output_(std::cout, stdout), error_(std::cerr, stderr) {}

int StandardStreams::finish(int status) {
    const std::string outputReason = output_.flushed();
    const std::string errorReason = error_.flushed();
    if (outputReason.empty() && errorReason.empty()) return status;
    // Said on the C stream: the watched std::cerr has failed once already when only it failed.
    if (!outputReason.empty())
        std::fprintf(
            stderr, "%s: %s\n", program_,
            text::translated(TEXT_NOOP("StandardStreams", "cannot write to standard output: %1"),
                             {outputReason})
                .c_str());
    std::fflush(stderr);
    return status == 0 ? 1 : status;
}
