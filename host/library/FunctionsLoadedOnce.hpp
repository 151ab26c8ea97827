#pragma once

#include "host/library/SharedLibrary.hpp"

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace host {

// Binds one function of a table, for a list of names given as an X-macro: in a function with a
// `library`, a table `functions` with a pointer of each name, and a `why` for the error,
//     return true PLAYDEN_CURL_FUNCTIONS(PLAYDEN_BIND_FROM_LIBRARY);
// binds them all, or stops at the first the library lacks.
#define PLAYDEN_BIND_FROM_LIBRARY(name) &&library.bind(functions.name, #name, why)

// A table of a shared library's functions (a struct of pointers), loaded the first time it is
// asked for and kept for the whole process: the library of one file name is opened and bound
// once, whatever the thread, and a library that cannot be is not tried again. `bindAll` binds
// every pointer of the table from the opened library, or says which it cannot. Null, with the
// reason in `error`, when the library is missing or lacks a function; `onFailure` hears that
// reason the first time only (for one log line, not one per use). Blocking: the loader's work.
template <typename Functions>
const Functions*
loadFunctionsOnce(const std::string& fileName,
                  const std::function<bool(const SharedLibrary&, Functions&, std::string*)>& bindAll,
                  const std::function<void(const std::string&)>& onFailure, std::string* error) {
    struct Loaded {
        std::unique_ptr<Functions> functions;
        std::string error;
    };
    static std::mutex mutex;
    static std::map<std::string, Loaded> byName;
    std::lock_guard lock(mutex);
    auto found = byName.find(fileName);
    if (found == byName.end()) {
        Loaded loaded;
        if (const auto library = SharedLibrary::open(fileName, &loaded.error)) {
            auto functions = std::make_unique<Functions>();
            if (bindAll(*library, *functions, &loaded.error))
                loaded.functions = std::move(functions);
        }
        found = byName.emplace(fileName, std::move(loaded)).first;
        if (!found->second.functions)
            onFailure(found->second.error);
    }
    if (!found->second.functions && error != nullptr)
        *error = found->second.error;
    return found->second.functions.get();
}

} // namespace host
