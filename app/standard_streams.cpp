#include "app/standard_streams.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string_view>
#include <utility>

#include "text/translated.h"

StandardStreams::WatchedBuffer::WatchedBuffer(std::ostream& stream, std::FILE* file,
                                              TerminalEncoder* encoder)
    : stream_(stream), file_(file), target_(stream.rdbuf(this)), encoder_(encoder) {}

StandardStreams::WatchedBuffer::~WatchedBuffer() {
    passOnHeld();
    stream_.rdbuf(target_);
}

StandardStreams::WatchedBuffer::int_type StandardStreams::WatchedBuffer::overflow(int_type c) {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    const char byte = traits_type::to_char_type(c);
    return xsputn(&byte, 1) == 1 ? c : traits_type::eof();
}

std::streamsize StandardStreams::WatchedBuffer::xsputn(const char* bytes, std::streamsize count) {
    if (encoder_ != nullptr) {
        // Encoded a line at a time, so that no character is cut between two writes.
        const std::string_view text(bytes, static_cast<std::size_t>(count));
        held_ += text;
        if (text.find('\n') != std::string_view::npos && !passOnHeld()) return 0;
        return count;
    }
    const std::streamsize written = target_->sputn(bytes, count);
    if (written != count) fail();
    return written;
}

int StandardStreams::WatchedBuffer::sync() {
    if (!passOnHeld() || target_->pubsync() != 0) fail();
    return failed_ ? -1 : 0;
}

bool StandardStreams::WatchedBuffer::passOnHeld() {
    if (held_.empty()) return true;
    const std::string out = encoder_ != nullptr ? encoder_->take(held_) : std::exchange(held_, {});
    const auto size = static_cast<std::streamsize>(out.size());
    if (target_->sputn(out.data(), size) == size) return true;
    fail();
    return false;
}

void StandardStreams::WatchedBuffer::keepBytes() {
    sync();
    // A character left incomplete goes out as it is.
    encoder_ = nullptr;
    passOnHeld();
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

std::string StandardStreams::WatchedBuffer::encoded(std::string text) const {
    return encoder_ != nullptr ? encoder_->take(text) + text : text;
}

StandardStreams::StandardStreams(const char* program)
    : program_(program),
      encoder_(TerminalEncoder::forUserLocale()),
      output_(std::cout, stdout, encoder_.get()),
      error_(std::cerr, stderr, encoder_.get()) {}

void StandardStreams::keepOutputBytes() {
    output_.keepBytes();
}

int StandardStreams::finish(int status) {
    const std::string outputReason = output_.flushed();
    const std::string errorReason = error_.flushed();
    if (outputReason.empty() && errorReason.empty()) return status;
    // Said on the C stream: the watched std::cerr has failed once already when only it failed.
    if (!outputReason.empty()) {
        const std::string line =
            std::string(program_) + ": " +
            text::translated(TEXT_NOOP("StandardStreams", "cannot write to standard output: %1"),
                             {outputReason}) +
            "\n";
        std::fputs(error_.encoded(line).c_str(), stderr);
    }
    std::fflush(stderr);
    return status == 0 ? 1 : status;
}
