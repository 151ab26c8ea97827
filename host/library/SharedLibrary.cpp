#include "host/library/SharedLibrary.hpp"

#include <dlfcn.h>

namespace host {

std::optional<SharedLibrary> SharedLibrary::open(const std::string& fileName, std::string* error) {
    // Bound at once: a missing function shows here, not as a crash at its first call.
    void* handle = dlopen(fileName.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        if (error != nullptr) {
            const char* reason = dlerror();
            *error = fileName + " cannot be loaded: " + (reason != nullptr ? reason : "no reason given");
        }
        return std::nullopt;
    }
    return SharedLibrary(handle, fileName);
}

void* SharedLibrary::symbol(const char* name, std::string* error) const {
    dlerror();
    void* address = dlsym(handle_, name);
    if (address == nullptr && error != nullptr)
        *error = fileName_ + " has no " + name;
    return address;
}

} // namespace host
