/*
 * Serves control lines on a Unix stream socket from a single thread. open() checks the path,
 * binds, listens and makes a wake pipe, then builds UnixControlSocket, whose constructor starts
 * serve(). That loop polls the pipe, the listening socket and the clients; hear() cuts a client's
 * bytes into lines, runs each through applyControlLine() and sends the result with answer(). The
 * destructor writes to the pipe and joins the thread before it closes the descriptors and removes
 * the file.
 */
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <thread>
#include <utility>
#include <vector>

#include "sim/control_line.h"
#include "sim/control_socket.h"
#include "text/quote_bytes.h"
#include "text/translated.h"

namespace sim {
namespace {

using text::translated;

// A client's line that runs on longer than this without its end is refused, and the client let go.
constexpr std::size_t kLongestLine = 4096;

std::string cannotMake(const std::string& path, int reason) {
    // The system's reason is in its own words.
    return translated(TEXT_NOOP("ControlRefusal", "cannot make the control socket %1: %2"),
                      {text::quoteBytes(path), std::strerror(reason)});
}

// Why the socket may not be made at `path`; empty when it may.
std::string refusalOfPlace(const std::string& path) {
    struct stat status {};
    // lstat() looks at the link itself, where stat() would follow it and report a dangling one as
    // missing.
    if (lstat(path.c_str(), &status) == 0)
        return translated(S_ISLNK(status.st_mode)
                              ? TEXT_NOOP("ControlRefusal", "control socket %1 is a link")
                              : TEXT_NOOP("ControlRefusal", "control socket %1 already exists"),
                          {text::quoteBytes(path)});
    // ENOENT is the one failure that lets the checks go on. It also covers a missing folder, which
    // the stat() below then reports.
    if (errno != ENOENT) return cannotMake(path, errno);
    std::string folder = std::filesystem::path(path).parent_path().string();
    // A bare name such as "bench.sock" has no parent path; its folder is the working directory.
    if (folder.empty()) folder = ".";
    if (stat(folder.c_str(), &status) != 0) return cannotMake(path, errno);
    if (status.st_uid != geteuid())
        return translated(
            TEXT_NOOP("ControlRefusal", "control socket %1: its folder %2 is not yours"),
            {text::quoteBytes(path), text::quoteBytes(folder)});
    // A folder of mode 0755 passes; 0775 is refused for its group write bit.
    if ((status.st_mode & (S_IWGRP | S_IWOTH)) != 0)
        return translated(
            TEXT_NOOP("ControlRefusal", "control socket %1: others can write its folder %2"),
            {text::quoteBytes(path), text::quoteBytes(folder)});
    return {};
}

class UnixControlSocket final : public ControlSocket {
public:
    UnixControlSocket(std::string path, int listening, int wakeRead, int wakeWrite, Bench& bench)
        : path_(std::move(path)),
          listening_(listening),
          wakeRead_(wakeRead),
          wakeWrite_(wakeWrite),
          bench_(bench),
          thread_([this] { serve(); }) {}

    ~UnixControlSocket() override {
        const char stop = 0;
        // A pipe with room for its one byte: the thread wakes, and ends.
        while (write(wakeWrite_, &stop, 1) < 0 && errno == EINTR) {
        }
        // The join must come first: until the thread ends it may still be using clients_ and the
        // descriptors closed below.
        thread_.join();
        for (const Client& client : clients_) close(client.descriptor);
        close(listening_);
        close(wakeRead_);
        close(wakeWrite_);
        removeFile();
    }

    void removeFile() override { unlink(path_.c_str()); }

private:
    struct Client {
        int descriptor;
        std::string pending;  // bytes after the last whole line
    };

    void serve() {
        for (;;) {
            // The order matters below: entry 0 is the wake pipe, entry 1 the listening socket, and
            // client i is entry i + 2.
            std::vector<pollfd> watched{{wakeRead_, POLLIN, 0}, {listening_, POLLIN, 0}};
            for (const Client& client : clients_) watched.push_back({client.descriptor, POLLIN, 0});
            if (poll(watched.data(), watched.size(), -1) < 0) {
                if (errno == EINTR) continue;
                return;
            }
            // Looked at before the clients, so a stop ends the loop even while lines are waiting.
            if (watched[0].revents != 0) return;
            std::vector<Client> staying;
            for (std::size_t i = 0; i < clients_.size(); ++i) {
                // Any event leads to hear(), a hang-up as well, since its read() is what finds out
                // that the client has gone.
                if (watched[i + 2].revents == 0 || hear(clients_[i]))
                    staying.push_back(std::move(clients_[i]));
                else
                    close(clients_[i].descriptor);
            }
            clients_ = std::move(staying);
            // Accepting waits until the loop above is done, because there clients_ must match
            // `watched` entry for entry. The new client is first polled in the next round.
            if (watched[1].revents & POLLIN) {
                const int client = accept4(listening_, nullptr, nullptr, SOCK_CLOEXEC);
                if (client >= 0) clients_.push_back({client, {}});
            }
        }
    }

    // Reads what the client sent and answers each whole line; false when the client is gone or
    // is let go.
    bool hear(Client& client) {
        char bytes[4096];
        const ssize_t got = read(client.descriptor, bytes, sizeof bytes);
        // 0 is the end of the stream, and an unfinished line in `pending` is dropped with the
        // client. An interrupted read keeps the client for the next round.
        if (got <= 0) return got < 0 && errno == EINTR;
        client.pending.append(bytes, static_cast<std::size_t>(got));
        // One read may hold several lines or part of one: "srq 5\nsr" answers "srq 5" and leaves
        // "sr" for the next read.
        for (std::size_t end; (end = client.pending.find('\n')) != std::string::npos;) {
            const std::string line = client.pending.substr(0, end);
            client.pending.erase(0, end + 1);
            if (!answer(client, applyControlLine(bench_, line))) return false;
        }
        // Measured after the whole lines are taken out, so only the unfinished one counts: 4096
        // bytes may wait, 4097 are refused.
        if (client.pending.size() <= kLongestLine) return true;
        answer(client, translated(TEXT_NOOP("ControlRefusal", "control line longer than %1 bytes"),
                                  {std::to_string(kLongestLine)}));
        return false;
    }

    // Sends one answer line; false when the client cannot take it (it has gone away: there is
    // no one else to tell).
    static bool answer(const Client& client, std::string text) {
        text += '\n';
        // send() may take only part of the text, so the loop goes on from `sent`. MSG_NOSIGNAL
        // makes a closed connection an error return; otherwise SIGPIPE could end the whole
        // process.
        for (std::size_t sent = 0; sent < text.size();) {
            const ssize_t now =
                send(client.descriptor, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
            if (now < 0 && errno == EINTR) continue;
            if (now <= 0) return false;
            sent += static_cast<std::size_t>(now);
        }
        return true;
    }

    const std::string path_;
    const int listening_;
    const int wakeRead_;
    const int wakeWrite_;
    Bench& bench_;
    std::vector<Client> clients_;  // the serving thread's alone
    // Declared last because members are initialized in the order of declaration, and the thread
    // uses the others as soon as it starts.
    std::thread thread_;
};

}  // namespace

std::unique_ptr<ControlSocket> ControlSocket::open(const std::string& path, Bench& bench,
                                                   std::string& error) {
    error = refusalOfPlace(path);
    if (!error.empty()) return nullptr;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // A path that just fills sun_path is refused too, which keeps a byte for the closing zero that
    // address{} has already put there.
    if (path.size() >= sizeof address.sun_path) {
        error = translated(TEXT_NOOP("ControlRefusal",
                                     "control socket %1: a socket's path is shorter than %2 bytes"),
                           {text::quoteBytes(path), std::to_string(sizeof address.sun_path)});
        return nullptr;
    }
    std::memcpy(address.sun_path, path.data(), path.size());
    const int listening = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listening < 0) {
        error = cannotMake(path, errno);
        return nullptr;
    }
    // The socket's mode before bind is the file's as bind makes it: no moment open to others.
    const bool bound =
        fchmod(listening, S_IRUSR | S_IWUSR) == 0 &&
        bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    int wake[2] = {-1, -1};
    // The steps stop at the first failure, so errno tells of that one. pipe2() comes last: when it
    // fails there are no pipe ends to close.
    if (!bound || chmod(path.c_str(), S_IRUSR | S_IWUSR) != 0 || listen(listening, 8) != 0 ||
        pipe2(wake, O_CLOEXEC) != 0) {
        // The message is made before close() and unlink(), which could change errno.
        error = cannotMake(path, errno);
        close(listening);
        // Without a successful bind, whatever is at the path was not made here and must stay.
        if (bound) unlink(path.c_str());
        return nullptr;
    }
    return std::make_unique<UnixControlSocket>(path, listening, wake[0], wake[1], bench);
}

}  // namespace sim
