#pragma once

#include <optional>
#include <string>

namespace host {

// A shared library opened while the program runs rather than when it starts: for one that only
// some uses need (the telemetry upload, group sessions), so that a launch neither loads nor
// relocates it and the libraries it brings. A library once opened stays for the whole process
// (threads of its own may still run its code).
class SharedLibrary {
public:
    // The library of that file name, looked up as the loader looks up a program's libraries
    // (a soname such as "libcurl.so.4"). Nothing, with the loader's reason in `error`, when it
    // is not installed or does not load.
    static std::optional<SharedLibrary> open(const std::string& fileName, std::string* error);

    // Binds `function` to the library's symbol of that name; false, with the reason in
    // `error`, when the library has none.
    template <typename Function> bool bind(Function*& function, const char* name, std::string* error) const {
        function = reinterpret_cast<Function*>(symbol(name, error));
        return function != nullptr;
    }

    const std::string& fileName() const { return fileName_; }

private:
    SharedLibrary(void* handle, std::string fileName) : handle_(handle), fileName_(std::move(fileName)) {}
    void* symbol(const char* name, std::string* error) const;

    void* handle_ = nullptr;
    std::string fileName_;
};

} // namespace host
