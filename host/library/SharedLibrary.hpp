#pragma once

#include <dlfcn.h>

#include <optional>
#include <string>
#include <utility>

namespace host {

// A shared library opened while the program runs rather than when it starts: for one that only
// some uses need (the telemetry upload, group sessions), so that a launch neither loads nor
// relocates it and the libraries it brings. A library once opened stays for the whole process
// (threads of its own may still run its code).
//
// Header only: a library of its own would add one more shared object to every program of a
// Debug tree that uses it, and GCC 12's LeakSanitizer is sensitive to that set (see
// playden_link_in_sanitized_programs in cmake/Playden.cmake).
class SharedLibrary {
public:
    // The library of that file name, looked up as the loader looks up a program's libraries
    // (a soname such as "libcurl.so.4"). Nothing, with the loader's reason in `error`, when it
    // is not installed or does not load.
    static std::optional<SharedLibrary> open(const std::string& fileName, std::string* error) {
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

    // Binds `function` to the library's symbol of that name; false, with the reason in
    // `error`, when the library has none.
    template <typename Function> bool bind(Function*& function, const char* name, std::string* error) const {
        function = reinterpret_cast<Function*>(symbol(name, error));
        return function != nullptr;
    }

    const std::string& fileName() const { return fileName_; }

private:
    SharedLibrary(void* handle, std::string fileName) : handle_(handle), fileName_(std::move(fileName)) {}
    void* symbol(const char* name, std::string* error) const {
        dlerror();
        void* address = dlsym(handle_, name);
        if (address == nullptr && error != nullptr)
            *error = fileName_ + " has no " + name;
        return address;
    }

    void* handle_ = nullptr;
    std::string fileName_;
};

} // namespace host
