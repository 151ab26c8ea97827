/*
 * Sends HTTP requests through a libcurl that is loaded at run time, with the load and the blocking
 * transfer on worker threads. The order is fixed: load the functions, start the library, then
 * transfer. Trouble at any of these steps surfaces as an HttpTransportError, whereas a status such
 * as 404 is an ordinary response for the caller to judge.
 */
#include "host/async/RunOnWorker.hpp"
#include "host/http/CurlLibrary.hpp"
#include "host/http/HttpClient.hpp"

#include <memory>

namespace host {

namespace {

// Called once for each piece of the body as it arrives. The data has no closing zero, so its
// length is passed on, and libcurl aborts the transfer if the returned count differs from what it
// handed over.
size_t appendBody(char* data, size_t size, size_t count, void* target) {
    static_cast<std::string*>(target)->append(data, size * count);
    return size * count;
}

// Owns the transfer handle and the header list, and frees both on each way out of perform,
// exceptions included. The curl reference has to stay the first member, because the initialiser of
// easy uses it.
struct CurlHandles {
    const CurlFunctions& curl;
    CURL* easy = curl.curl_easy_init();
    curl_slist* headers = nullptr;
    ~CurlHandles() {
        curl.curl_slist_free_all(headers);
        if (easy) {
            curl.curl_easy_cleanup(easy);
        }
    }
};

// Blocking transfer; runs on a worker thread and touches nothing shared.
HttpResponse perform(const HttpRequest& request, const CurlFunctions& curl) {
    CurlHandles handles{curl};
    if (!handles.easy) {
        throw HttpTransportError("could not create a transfer");
    }
    CURL* easy = handles.easy;
    for (const auto& [name, value] : request.headers) {
        const std::string line = name + ": " + value;
        // Append returns null on failure and leaves the old list alone, so the result is checked
        // before it replaces the pointer the destructor frees.
        curl_slist* grown = curl.curl_slist_append(handles.headers, line.c_str());
        if (!grown) {
            throw HttpTransportError("could not add a request header");
        }
        handles.headers = grown;
    }
    std::string body;
    // Starts empty, so that a non-zero first character later shows that libcurl has written a
    // message.
    char errorText[CURL_ERROR_SIZE] = {};
    curl.curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl.curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects are not followed; a 302 comes back to the caller as the response.
    curl.curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    // Keeps libcurl from using signals for timeouts, which do not mix with worker threads.
    curl.curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl.curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    // An empty POST also comes through here, so that it is sent with a length of 0. libcurl keeps
    // only the pointer to the body, which must stay valid until the transfer ends, and the
    // explicit size allows zero bytes inside it.
    if (request.method == "POST" || !request.body.empty()) {
        curl.curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
        curl.curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                              static_cast<curl_off_t>(request.body.size()));
    }
    curl.curl_easy_setopt(easy, CURLOPT_HTTPHEADER, handles.headers);
    // Seconds become whole milliseconds: 1.5 turns into 1500. libcurl reads 0 as no time limit.
    curl.curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutSeconds * 1000.0));
    curl.curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, appendBody);
    curl.curl_easy_setopt(easy, CURLOPT_WRITEDATA, &body);
    curl.curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorText);
    const CURLcode code = curl.curl_easy_perform(easy);
    if (code != CURLE_OK) {
        // The buffer's text is more specific than the general one for the code, which serves when
        // the buffer is empty.
        const std::string detail = errorText[0] != '\0' ? errorText : curl.curl_easy_strerror(code);
        throw HttpTransportError("HTTP transfer failed: " + detail);
    }
    long status = 0;
    curl.curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    // libcurl reports 0 when no response code was received.
    if (status <= 0) {
        throw HttpTransportError("HTTP transfer ended without a status");
    }
    HttpResponse response;
    response.statusCode = status;
    response.body = std::move(body);
    response.debugDescription = "<HTTPResponse status " + std::to_string(status) + ">";
    return response;
}

} // namespace

CurlHttpClient::CurlHttpClient(std::string libraryFileName) : libraryFileName_(std::move(libraryFileName)) {}

Task<HttpResponse> CurlHttpClient::send(HttpRequest request) {
    // Held by shared pointer, so copying the lambda does not copy the body, and the memory libcurl
    // points into lives as long as the transfer.
    auto shared = std::make_shared<const HttpRequest>(std::move(request));
    // The name is copied into the lambda, so the worker does not reach back into the client.
    auto load = [name = libraryFileName_] {
        std::string error;
        const CurlFunctions* curl = loadCurl(name, &error);
        if (!curl)
            throw HttpTransportError("no HTTP client: " + error);
        return curl;
    };
    const CurlFunctions* curl = co_await runOnWorker(std::move(load));
    std::string error;
    if (!startCurl(*curl, &error))
        throw HttpTransportError("no HTTP client: " + error);
    auto transfer = [shared, curl] {
        return perform(*shared, *curl);
    };
    co_return co_await runOnWorker(std::move(transfer));
}

std::shared_ptr<HttpClient> CurlHttpClient::shared() {
    // Made on the first call, once even if several threads arrive together, and then shared by all
    // callers.
    static const auto client = std::make_shared<CurlHttpClient>();
    return client;
}

} // namespace host
