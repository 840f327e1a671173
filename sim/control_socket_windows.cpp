// The control lines on Windows: a named pipe (\\.\pipe\NAME) that only the user who made it may
// open, local clients only, each served by a thread of its own.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <sddl.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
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
constexpr std::string_view kPipePrefix = R"(\\.\pipe\)";

std::wstring wide(const std::string& text) {
    const int size =
        MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring converted(static_cast<std::size_t>(std::max(size, 0)), L'\0');
    if (size > 0)
        MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                            converted.data(), size);
    return converted;
}

std::string systemReason(DWORD code) {
    wchar_t* text = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::string reason = "error " + std::to_string(code);
    if (length > 0 && text != nullptr) {
        const int size = WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(length), nullptr, 0,
                                             nullptr, nullptr);
        reason.assign(static_cast<std::size_t>(std::max(size, 0)), '\0');
        WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(length), reason.data(), size,
                            nullptr, nullptr);
        while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\r'))
            reason.pop_back();
    }
    LocalFree(text);
    return reason;
}

std::string cannotMake(const std::string& path, DWORD reason) {
    return translated(TEXT_NOOP("ControlRefusal", "cannot make the control socket %1: %2"),
                      {text::quoteBytes(path), systemReason(reason)});
}

// A security descriptor that lets only the process's own user open the pipe; nullptr with the
// system's error code when the user cannot be known.
PSECURITY_DESCRIPTOR userOnlyDescriptor(DWORD& failure) {
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) {
        failure = GetLastError();
        return nullptr;
    }
    DWORD size = 0;
    GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    std::vector<unsigned char> user(size);
    wchar_t* sid = nullptr;
    const bool known =
        size > 0 && GetTokenInformation(token, TokenUser, user.data(), size, &size) &&
        ConvertSidToStringSidW(reinterpret_cast<TOKEN_USER*>(user.data())->User.Sid, &sid);
    failure = known ? 0 : GetLastError();
    CloseHandle(token);
    if (!known) return nullptr;
    // A protected DACL with one entry: all access for this user, nothing for anyone else.
    const std::wstring sddl = std::wstring(L"D:P(A;;GA;;;") + sid + L")";
    LocalFree(sid);
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(sddl.c_str(), SDDL_REVISION_1,
                                                              &descriptor, nullptr)) {
        failure = GetLastError();
        return nullptr;
    }
    return descriptor;
}

HANDLE makePipe(const std::wstring& name, PSECURITY_DESCRIPTOR descriptor, bool first) {
    SECURITY_ATTRIBUTES attributes{sizeof attributes, descriptor, FALSE};
    return CreateNamedPipeW(
        name.c_str(), PIPE_ACCESS_DUPLEX | (first ? FILE_FLAG_FIRST_PIPE_INSTANCE : 0),
        PIPE_TYPE_BYTE | PIPE_READMODE_BYTE | PIPE_WAIT | PIPE_REJECT_REMOTE_CLIENTS,
        PIPE_UNLIMITED_INSTANCES, 4096, 4096, 0, &attributes);
}

class PipeControl final : public ControlSocket {
public:
    PipeControl(std::wstring name, HANDLE first, PSECURITY_DESCRIPTOR descriptor, Bench& bench)
        : name_(std::move(name)),
          descriptor_(descriptor),
          bench_(bench),
          thread_([this, first] { serve(first); }) {}

    ~PipeControl() override {
        stopping_ = true;
        // A client of our own wakes the thread that waits for the next one.
        HANDLE waking = CreateFileW(name_.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                    OPEN_EXISTING, 0, nullptr);
        if (waking != INVALID_HANDLE_VALUE) CloseHandle(waking);
        thread_.join();
        std::vector<Client> clients;
        {
            std::lock_guard lock(mutex_);
            clients = std::move(clients_);
        }
        for (Client& client : clients) {
            // Its blocked read ends, and so does its thread.
            CancelIoEx(client.pipe, nullptr);
            DisconnectNamedPipe(client.pipe);
            client.thread.join();
            CloseHandle(client.pipe);
        }
        LocalFree(descriptor_);
    }

    // A pipe has no file: it goes with the last handle.
    void removeFile() override {}

private:
    struct Client {
        HANDLE pipe;
        std::thread thread;
    };

    void serve(HANDLE pipe) {
        while (pipe != INVALID_HANDLE_VALUE) {
            const bool connected =
                ConnectNamedPipe(pipe, nullptr) || GetLastError() == ERROR_PIPE_CONNECTED;
            if (stopping_) {
                CloseHandle(pipe);
                return;
            }
            if (connected) {
                std::lock_guard lock(mutex_);
                clients_.push_back({pipe, std::thread([this, pipe] { hear(pipe); })});
            } else {
                CloseHandle(pipe);
            }
            pipe = makePipe(name_, descriptor_, false);
        }
    }

    // Answers each whole line the client sends, until it goes or is let go.
    void hear(HANDLE pipe) {
        std::string pending;
        char bytes[4096];
        DWORD got = 0;
        while (ReadFile(pipe, bytes, sizeof bytes, &got, nullptr) && got > 0) {
            pending.append(bytes, got);
            for (std::size_t end; (end = pending.find('\n')) != std::string::npos;) {
                std::string line = pending.substr(0, end);
                pending.erase(0, end + 1);
                if (!line.empty() && line.back() == '\r') line.pop_back();
                if (!answer(pipe, applyControlLine(bench_, line))) return;
            }
            if (pending.size() > kLongestLine) {
                answer(pipe,
                       translated(TEXT_NOOP("ControlRefusal", "control line longer than %1 bytes"),
                                  {std::to_string(kLongestLine)}));
                DisconnectNamedPipe(pipe);
                return;
            }
        }
    }

    static bool answer(HANDLE pipe, std::string text) {
        text += '\n';
        DWORD sent = 0;
        return WriteFile(pipe, text.data(), static_cast<DWORD>(text.size()), &sent, nullptr) &&
               sent == text.size();
    }

    const std::wstring name_;
    const PSECURITY_DESCRIPTOR descriptor_;
    Bench& bench_;
    std::atomic<bool> stopping_{false};
    std::mutex mutex_;
    std::vector<Client> clients_;  // guarded by mutex_
    std::thread thread_;
};

}  // namespace

std::unique_ptr<ControlSocket> ControlSocket::open(const std::string& path, Bench& bench,
                                                   std::string& error) {
    if (path.rfind(kPipePrefix, 0) != 0 || path.size() == kPipePrefix.size() ||
        path.find('\\', kPipePrefix.size()) != std::string::npos) {
        error =
            translated(TEXT_NOOP("ControlRefusal",
                                 "control socket %1: on Windows it is a pipe, \\\\.\\pipe\\NAME"),
                       {text::quoteBytes(path)});
        return nullptr;
    }
    DWORD failure = 0;
    PSECURITY_DESCRIPTOR descriptor = userOnlyDescriptor(failure);
    if (descriptor == nullptr) {
        error = cannotMake(path, failure);
        return nullptr;
    }
    const std::wstring name = wide(path);
    // A pipe of that name made by anyone before refuses it: asked first, since not every system
    // keeps FILE_FLAG_FIRST_PIPE_INSTANCE, and then made as the first instance.
    const bool taken = WaitNamedPipeW(name.c_str(), 1) || GetLastError() != ERROR_FILE_NOT_FOUND;
    HANDLE first = taken ? INVALID_HANDLE_VALUE : makePipe(name, descriptor, true);
    if (taken) SetLastError(ERROR_ACCESS_DENIED);
    if (first == INVALID_HANDLE_VALUE) {
        const DWORD reason = GetLastError();
        LocalFree(descriptor);
        error = reason == ERROR_ACCESS_DENIED || reason == ERROR_PIPE_BUSY
                    ? translated(TEXT_NOOP("ControlRefusal", "control socket %1 already exists"),
                                 {text::quoteBytes(path)})
                    : cannotMake(path, reason);
        return nullptr;
    }
    return std::make_unique<PipeControl>(name, first, descriptor, bench);
}

}  // namespace sim
