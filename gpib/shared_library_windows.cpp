#include "gpib/shared_library.h"

#include <climits>
#include <memory>
#include <optional>

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace gpib {

namespace {

bool isSeparator(char c) {
    return c == '\\' || c == '/';
}

// A name without a folder or a drive: ni4882.dll.
bool isBareName(const std::string& name) {
    return !name.empty() && name.find_first_of("\\/:") == std::string::npos;
}

// C:\folder\x.dll, or \\server\share\x.dll; not C:x.dll or \x.dll, which depend on the current
// drive or folder.
bool isAbsolutePath(const std::string& name) {
    const bool drive = name.size() >= 3 &&
                       ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= 'a' && name[0] <= 'z')) &&
                       name[1] == ':' && isSeparator(name[2]);
    const bool network = name.size() >= 3 && isSeparator(name[0]) && isSeparator(name[1]);
    return drive || network;
}

std::optional<std::wstring> toUtf16(const std::string& text) {
    if (text.size() > INT_MAX) return std::nullopt;
    const int size = static_cast<int>(text.size());
    const int length =
        MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), size, nullptr, 0);
    if (length <= 0) return std::nullopt;
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), size, wide.data(), length);
    return wide;
}

std::string toUtf8(const wchar_t* text, int size) {
    const int length = WideCharToMultiByte(CP_UTF8, 0, text, size, nullptr, 0, nullptr, nullptr);
    if (length <= 0) return {};
    std::string narrow(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, size, narrow.data(), length, nullptr, nullptr);
    return narrow;
}

struct LocalFreeDeleter {
    void operator()(wchar_t* text) const { LocalFree(text); }
};

// The system's text for an error code, in the user's language, without its line end.
std::string systemMessage(DWORD code) {
    wchar_t* buffer = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    const std::unique_ptr<wchar_t, LocalFreeDeleter> owned(buffer);
    std::string text =
        length > 0 && length <= INT_MAX ? toUtf8(buffer, static_cast<int>(length)) : "";
    while (!text.empty() && (text.back() == '\r' || text.back() == '\n' || text.back() == ' '))
        text.pop_back();
    return text.empty() ? "system error " + std::to_string(code) : text;
}

}  // namespace

SharedLibrary::SharedLibrary(const std::string& name, bool /*ownSymbolsFirst*/) {
    const bool bare = isBareName(name);
    if (!bare && !isAbsolutePath(name)) {
        error_ = "not tried: only a bare library name or an absolute path is loaded";
        return;
    }
    std::optional<std::wstring> wide = toUtf16(name);
    if (!wide) {
        error_ = "not tried: the name is not valid UTF-8";
        return;
    }
    // A bare name is looked up in the system folder alone, where the vendors install their
    // drivers: never in the current folder, the program's folder or PATH. A path is loaded as it
    // is, and the libraries it depends on are looked up beside it and in the system folder. The
    // loader takes backslashes only.
    for (wchar_t& c : *wide)
        if (c == L'/') c = L'\\';
    const DWORD flags = bare ? LOAD_LIBRARY_SEARCH_SYSTEM32
                             : LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR | LOAD_LIBRARY_SEARCH_SYSTEM32;
    // A library that cannot be loaded is reported in the message, not in a box of the system's.
    DWORD previousMode = 0;
    SetThreadErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX, &previousMode);
    const HMODULE module = LoadLibraryExW(wide->c_str(), nullptr, flags);
    const DWORD failure = module == nullptr ? GetLastError() : ERROR_SUCCESS;
    SetThreadErrorMode(previousMode, nullptr);
    handle_ = module;
    if (module == nullptr) error_ = systemMessage(failure);
}

std::string SharedLibrary::path() const {
    if (handle_ == nullptr) return {};
    // Long enough for any path the system hands out; a path that does not fit is not shown cut.
    std::wstring buffer(32768, L'\0');
    const DWORD length = GetModuleFileNameW(static_cast<HMODULE>(handle_), buffer.data(),
                                            static_cast<DWORD>(buffer.size()));
    if (length == 0 || length >= buffer.size()) return {};
    return toUtf8(buffer.data(), static_cast<int>(length));
}

void* SharedLibrary::symbol(const char* name) const {
    if (handle_ == nullptr) return nullptr;
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(handle_), name));
}

}  // namespace gpib
