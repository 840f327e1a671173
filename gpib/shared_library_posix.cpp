#include "gpib/shared_library.h"

#include <dlfcn.h>
#include <link.h>

namespace gpib {

namespace {

bool isBareNameOrAbsolutePath(const std::string& name) {
    return !name.empty() && (name.front() == '/' || name.find('/') == std::string::npos);
}

}  // namespace

SharedLibrary::SharedLibrary(const std::string& name, bool ownSymbolsFirst) {
    if (!isBareNameOrAbsolutePath(name)) {
        error_ = "not tried: only a bare library name or an absolute path is loaded";
        return;
    }
    int flags = RTLD_NOW | RTLD_LOCAL;
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
    // The sanitizers' runtimes refuse RTLD_DEEPBIND; their builds are the tests', whose stand-in
    // drivers make no call to their own exported names.
    if (ownSymbolsFirst) flags |= RTLD_DEEPBIND;
#else
    (void)ownSymbolsFirst;
#endif
    handle_ = dlopen(name.c_str(), flags);
    if (handle_ == nullptr) {
        const char* text = dlerror();
        error_ = text != nullptr ? text : "the dynamic loader gave no reason";
    }
}

std::string SharedLibrary::path() const {
    // The loader's own record of the object: the file it found through its search.
    link_map* map = nullptr;
    if (handle_ == nullptr || dlinfo(handle_, RTLD_DI_LINKMAP, &map) != 0 || map == nullptr)
        return {};
    return map->l_name;
}

void* SharedLibrary::symbol(const char* name) const {
    // dlsym with a null handle would search the whole process, so a library that failed to load
    // must not get that far.
    return handle_ != nullptr ? dlsym(handle_, name) : nullptr;
}

}  // namespace gpib
