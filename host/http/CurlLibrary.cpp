#include "host/http/CurlLibrary.hpp"

#include "host/library/SharedLibrary.hpp"
#include "host/log/Log.hpp"

#include <map>
#include <memory>

namespace host {
namespace {

const Logger& logger() {
    static const Logger log("host.http", "curl");
    return log;
}

struct Loaded {
    std::unique_ptr<CurlLibrary> library;
    std::string error;
};

} // namespace

CurlLibrary* CurlLibrary::load(const std::string& fileName, std::string* error) {
    static std::mutex mutex;
    static std::map<std::string, Loaded> byName;
    const std::string name = fileName.empty() ? PLAYDEN_CURL_LIBRARY : fileName;
    std::lock_guard lock(mutex);
    auto found = byName.find(name);
    if (found == byName.end()) {
        Loaded loaded;
        if (const auto shared = SharedLibrary::open(name, &loaded.error)) {
            auto library = std::make_unique<CurlLibrary>();
            library->fileName_ = name;
            bool bound = true;
#define PLAYDEN_BIND_CURL_FUNCTION(function)                                                                 \
    bound = bound && shared->bind(library->functions_.function, #function, &loaded.error);
            PLAYDEN_CURL_FUNCTIONS(PLAYDEN_BIND_CURL_FUNCTION)
#undef PLAYDEN_BIND_CURL_FUNCTION
            if (bound)
                loaded.library = std::move(library);
        }
        if (!loaded.library)
            logger().error("HTTP requests cannot be made: " + loaded.error);
        found = byName.emplace(name, std::move(loaded)).first;
    }
    if (!found->second.library && error != nullptr)
        *error = found->second.error;
    return found->second.library.get();
}

bool CurlLibrary::start(std::string* error) {
    std::call_once(started_, [this] {
        if (const CURLcode code = functions_.curl_global_init(CURL_GLOBAL_DEFAULT); code != CURLE_OK) {
            startError_ = fileName_ + " does not start: " + functions_.curl_easy_strerror(code);
            logger().error("HTTP requests cannot be made: " + startError_);
        }
    });
    if (!startError_.empty() && error != nullptr)
        *error = startError_;
    return startError_.empty();
}

} // namespace host
