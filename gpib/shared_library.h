#pragma once

#include <string>

namespace gpib {

// A shared library opened with the system's own loader: dlopen(name, RTLD_NOW | RTLD_LOCAL) on
// Linux, LoadLibraryExW on Windows. It is never closed: a driver library may keep threads of its
// own running until the process ends.
class SharedLibrary {
public:
    // A bare name is found by the system's library search alone (on Windows: the system folder
    // only); an absolute path is opened as it is. A relative path (or an empty name) is not tried,
    // since the loader would resolve it against the working directory. Names are UTF-8.
    // With `ownSymbolsFirst` (Linux), the library's references to its own exported names bind to
    // its own definitions even where the process has others of those names first: a library that
    // stands in for it (gpib-trace's shim) must not get its internal calls back.
    explicit SharedLibrary(const std::string& name, bool ownSymbolsFirst = false);

    bool isLoaded() const { return handle_ != nullptr; }
    // Why the library is not loaded: the system loader's own text, or why it was not tried.
    const std::string& error() const { return error_; }
    // The file the system loaded, as a full path (UTF-8); empty when not loaded.
    std::string path() const;
    // The address of an exported symbol, or nullptr when the library lacks it (or is not loaded).
    void* symbol(const char* name) const;

private:
    void* handle_ = nullptr;
    std::string error_;
};

}  // namespace gpib
