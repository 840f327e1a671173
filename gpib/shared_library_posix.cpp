#include "gpib/shared_library.h"

#include <dlfcn.h>

namespace gpib {

namespace {

bool isBareNameOrAbsolutePath(const std::string& name) {
    return !name.empty() && (name.front() == '/' || name.find('/') == std::string::npos);
}

}  // namespace

SharedLibrary::SharedLibrary(const std::string& name) {
    if (!isBareNameOrAbsolutePath(name)) {
        error_ = "not tried: only a bare library name or an absolute path is loaded";
        return;
    }
    handle_ = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle_ == nullptr) {
        const char* text = dlerror();
        error_ = text != nullptr ? text : "the dynamic loader gave no reason";
    }
}

void* SharedLibrary::symbol(const char* name) const {
    // dlsym with a null handle would search the whole process, so a library that failed to load
    // must not get that far.
    return handle_ != nullptr ? dlsym(handle_, name) : nullptr;
}

}  // namespace gpib
