#pragma once

#include "host/async/Task.hpp"

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace host {

// One HTTP request. Header values may be secrets: nothing in this module logs them.
struct HttpRequest {
    std::string method = "GET";
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    double timeoutSeconds = 60.0;
};

// An answer from a server: any status, with its body.
struct HttpResponse {
    long statusCode = 0;
    std::string body;

    bool isSuccess() const { return statusCode >= 200 && statusCode <= 299; }
    // "<status> <url>", for log lines (never headers).
    std::string debugDescription;
};

// The request never got an HTTP answer: no connection, time-out, a broken answer, cancellation.
class HttpTransportError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The URL session the upload uses: one request at a time per call, awaited from the main loop.
class HttpClient {
public:
    virtual ~HttpClient() = default;
    // Resumes on the caller's executor with the answer; throws HttpTransportError when there is
    // none. Redirects are not followed: a 3xx comes back as it is.
    virtual Task<HttpResponse> send(HttpRequest request) = 0;
};

// The real client over libcurl. The transfer runs on the worker pool; only http and https are
// allowed. libcurl is loaded by the first transfer (see CurlLibrary.hpp); when it cannot be,
// every transfer fails with an HttpTransportError that says why.
class CurlHttpClient final : public HttpClient {
public:
    // Over the libcurl of that file name; empty: the one the program was built with.
    explicit CurlHttpClient(std::string libraryFileName = {});
    Task<HttpResponse> send(HttpRequest request) override;

    static std::shared_ptr<HttpClient> shared();

private:
    std::string libraryFileName_;
};

} // namespace host
