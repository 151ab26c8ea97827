/*
 * Binds libcurl's functions from a shared library at run time and starts that library before its
 * first use. loadCurl comes first, since startCurl tells libraries apart by the address of the
 * function table it returns.
 */
#include "host/http/CurlLibrary.hpp"

#include "host/library/FunctionsLoadedOnce.hpp"
#include "host/log/Log.hpp"

#include <map>
#include <mutex>

namespace host {
namespace {

const Logger& logger() {
    static const Logger log("host.http", "curl");
    return log;
}

} // namespace

const CurlFunctions* loadCurl(const std::string& fileName, std::string* error) {
    const auto bindAll = [](const SharedLibrary& library, CurlFunctions& functions, std::string* why) {
        // The leading true gives the expanded list of bindings an expression to continue.
        return true PLAYDEN_CURL_FUNCTIONS(PLAYDEN_BIND_FROM_LIBRARY);
    };
    const auto logFailure = [](const std::string& why) {
        logger().error("HTTP requests cannot be made: " + why);
    };
    return loadFunctionsOnce<CurlFunctions>(fileName.empty() ? PLAYDEN_CURL_LIBRARY : fileName, bindAll,
                                            logFailure, error);
}

bool startCurl(const CurlFunctions& curl, std::string* error) {
    static std::mutex mutex;
    static std::map<const CurlFunctions*, std::string> failures; // per library: empty once it started
    // Held during the start as well, so a second caller waits for the outcome.
    std::lock_guard lock(mutex);
    // Only the first call for a table inserts an entry and starts the library. Later calls find
    // the stored text and repeat its outcome, so a failed start is not tried again.
    const auto [outcome, first] = failures.try_emplace(&curl);
    if (first) {
        if (const CURLcode code = curl.curl_global_init(CURL_GLOBAL_DEFAULT); code != CURLE_OK) {
            outcome->second = std::string("libcurl does not start: ") + curl.curl_easy_strerror(code);
            logger().error("HTTP requests cannot be made: " + outcome->second);
        }
    }
    // The caller's string is written only on failure and may be null.
    if (!outcome->second.empty() && error != nullptr)
        *error = outcome->second;
    return outcome->second.empty();
}

} // namespace host
