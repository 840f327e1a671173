#include "gpib/append_file.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "text/quote_bytes.h"
#include "text/translated.h"

#ifdef _WIN32
#include <io.h>
#else
#include <pthread.h>
#include <signal.h>
#include <unistd.h>
#endif

namespace gpib {

namespace {

#ifdef _WIN32
constexpr int kStandardError = 2;

int openAppending(const char* path) {
    return ::_open(path, _O_WRONLY | _O_APPEND | _O_CREAT | _O_BINARY, _S_IREAD | _S_IWRITE);
}

long writeSome(int descriptor, const char* bytes, std::size_t count) {
    constexpr std::size_t kMostAtOnce = 1 << 30;
    return ::_write(descriptor, bytes,
                    static_cast<unsigned>(count < kMostAtOnce ? count : kMostAtOnce));
}

void closeFile(int descriptor) {
    ::_close(descriptor);
}
#else
constexpr int kStandardError = STDERR_FILENO;

// Opened without waiting for a pipe's reader (a pipe with none is refused, ENXIO); the writes then
// wait, as those to standard error do, so that no line is dropped for a slow reader.
int openAppending(const char* path) {
    const int descriptor =
        ::open(path, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0666);
    if (descriptor >= 0) {
        const int flags = ::fcntl(descriptor, F_GETFL);
        if (flags == -1 || ::fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK) == -1) {
            const int reason = errno;
            ::close(descriptor);
            errno = reason;
            return -1;
        }
    }
    return descriptor;
}

// A write to a pipe whose reader has gone raises SIGPIPE, which would end the process (the bench's
// library included, in a host that has not set it aside): it is held back for the write and taken
// away when the write raised it, so the write just fails with EPIPE.
long writeSome(int descriptor, const char* bytes, std::size_t count) {
    sigset_t pipeSignal, before;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipeSignal, &before);
    const long written = ::write(descriptor, bytes, count);
    const int reason = errno;
    if (written < 0 && reason == EPIPE && !sigismember(&before, SIGPIPE)) {
        const timespec now{0, 0};
        sigtimedwait(&pipeSignal, nullptr, &now);
    }
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    errno = reason;
    return written;
}

void closeFile(int descriptor) {
    ::close(descriptor);
}
#endif

}  // namespace

std::unique_ptr<AppendFile> AppendFile::open(const std::string& path, std::string what,
                                             GapMark gapMark, std::string& error) {
    errno = 0;
    const int descriptor = openAppending(path.c_str());
    if (descriptor < 0) {
        const int reason = errno;
        // The system's reason is in its own words.
        error = reason != 0
                    ? text::translated(TEXT_NOOP("Files", "cannot open %1 for appending: %2"),
                                       {text::quoteBytes(path), std::strerror(reason)})
                    : text::translated(TEXT_NOOP("Files", "cannot open %1 for appending"),
                                       {text::quoteBytes(path)});
#ifndef _WIN32
        struct stat status {};
        if (reason == ENXIO && ::stat(path.c_str(), &status) == 0 && S_ISFIFO(status.st_mode))
            error += text::translated(TEXT_NOOP("Files", " (a pipe that nothing reads)"));
#endif
        return nullptr;
    }
    return std::unique_ptr<AppendFile>(
        new AppendFile(descriptor, true, what + ' ' + text::quoteBytes(path), std::move(gapMark)));
}

std::unique_ptr<AppendFile> AppendFile::standardError(std::string what, GapMark gapMark) {
    return std::unique_ptr<AppendFile>(new AppendFile(
        kStandardError, false, text::translated(TEXT_NOOP("Files", "%1 on standard error"), {what}),
        std::move(gapMark)));
}

AppendFile::AppendFile(int descriptor, bool owned, std::string name, GapMark gapMark)
    : descriptor_(descriptor),
      owned_(owned),
      name_(std::move(name)),
      gapMark_(std::move(gapMark)) {}

AppendFile::~AppendFile() {
    if (owned_) closeFile(descriptor_);
}

void AppendFile::setFailureReport(FailureReport report) {
    report_ = std::move(report);
    if (report_ && !unsaid_.empty()) report_(std::exchange(unsaid_, {}));
}

std::string AppendFile::writeAll(std::string_view bytes, std::size_t& written) {
    written = 0;
    while (written < bytes.size()) {
        const long now = writeSome(descriptor_, bytes.data() + written, bytes.size() - written);
        if (now < 0 && errno == EINTR) continue;
        if (now <= 0) return now < 0 ? std::strerror(errno) : "nothing was written";
        written += static_cast<std::size_t>(now);
    }
    return {};
}

void AppendFile::fail(std::string_view bytes, std::size_t written, const std::string& reason) {
    if (written > 0) endsLine_ = bytes[written - 1] == '\n';
    if (gap_.writes++ == 0) gap_.reason = reason;
    gap_.bytes += static_cast<long long>(bytes.size() - written);
    gap_.midLine = !endsLine_;
    if (failed_) return;
    failed_ = true;
    const std::string line = text::translated(
        TEXT_NOOP("Files",
                  "cannot write %1: %2; each later write is tried again, and a gap marked where "
                  "writing resumes"),
        {name_, reason});
    if (report_)
        report_(line);
    else
        unsaid_ = line;
}

bool AppendFile::write(std::string_view bytes) {
    std::size_t written = 0;
    if (gap_.writes > 0 && gapMark_) {
        const std::string mark = gapMark_(gap_);
        if (const std::string reason = writeAll(mark, written); !reason.empty()) {
            // The mark is written again, whole, before the next write that can be made.
            if (written > 0) endsLine_ = mark[written - 1] == '\n';
            fail(bytes, 0, reason);
            return false;
        }
        endsLine_ = mark.empty() || mark.back() == '\n';
        gap_ = {};
    }
    if (const std::string reason = writeAll(bytes, written); !reason.empty()) {
        fail(bytes, written, reason);
        return false;
    }
    if (!bytes.empty()) endsLine_ = bytes.back() == '\n';
    gap_ = {};
    return true;
}

}  // namespace gpib
