/*
 * Runs the libcurl client against a real loopback server and checks both of its outcomes: an HTTP
 * answer of any tested status is returned, and a failure to get one is thrown as
 * HttpTransportError. Each test drives the client's coroutine to its end on a TestMainLoop, then
 * looks at the result and, where it matters, at what the server or the log recorded.
 */
#include "host/async/TestMainLoop.hpp"
#include "host/http/HttpClient.hpp"
#include "host/http/TestHttpServer.hpp"
#include "host/log/Log.hpp"

#include <gtest/gtest.h>

namespace {

using host::TestHttpServer;

host::HttpRequest postTo(const std::string& url) {
    host::HttpRequest request;
    request.method = "POST";
    request.url = url;
    request.headers = {{"Content-Type", "application/json"}, {"Authorization", "secret=="}};
    request.body = "{ \"events\" : [] }";
    request.timeoutSeconds = 5;
    return request;
}

TEST(CurlHttpClient, SendsTheRequestAndReturnsEveryStatusAsAnAnswer) {
    // A new server for each status keeps its request list to the one request of that pass.
    for (long status : {200L, 301L, 404L, 429L, 503L}) {
        TestHttpServer server;
        server.enqueue(TestHttpServer::Reply::withStatus(status, "body text"));
        host::TestMainLoop loop;
        host::CurlHttpClient client;
        auto request = postTo(server.baseUrl() + "/live/applications/A/events");
        auto response =
            loop.run([&]() -> host::Task<host::HttpResponse> { co_return co_await client.send(request); });
        EXPECT_EQ(response.statusCode, status);
        EXPECT_EQ(response.body, "body text");
        const auto requests = server.requests();
        // ASSERT leaves the test here on a mismatch, so requests[0] below is not read from an
        // empty list.
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].method, "POST");
        EXPECT_EQ(requests[0].target, "/live/applications/A/events");
        // The server stores header names in lower case, hence the spelling of the keys.
        EXPECT_EQ(requests[0].headers.at("authorization"), "secret==");
        EXPECT_EQ(requests[0].headers.at("content-type"), "application/json");
        EXPECT_EQ(requests[0].body, "{ \"events\" : [] }");
    }
}

// Whether sending the request fails as a transport error.
bool failsInTransport(const host::HttpRequest& request) {
    host::TestMainLoop loop;
    host::CurlHttpClient client;
    bool failed = false;
    // Catches HttpTransportError alone, so another kind of exception does not count as the
    // expected failure.
    loop.run([&]() -> host::Task<void> {
        try {
            co_await client.send(request);
        } catch (const host::HttpTransportError&) {
            failed = true;
        }
    });
    return failed;
}

TEST(CurlHttpClient, AConnectionClosedWithoutAnswerIsATransportError) {
    TestHttpServer server;
    server.enqueue(TestHttpServer::Reply::nothing());
    EXPECT_TRUE(failsInTransport(postTo(server.baseUrl() + "/x")));
}

TEST(CurlHttpClient, RefusesSchemesOtherThanHttp) {
    // The path normally exists on Linux, so a client that accepted the file scheme could read it
    // and the test would notice.
    EXPECT_TRUE(failsInTransport(postTo("file:///etc/passwd")));
}

// Without libcurl every transfer fails as a transfer does, saying which library is missing,
// and the reason is logged once, not at every upload.
TEST(CurlHttpClient, WithoutItsLibraryEachTransferFailsSayingWhyAndItIsLoggedOnce) {
    host::ScopedLogCapture log;
    // The load outcome is kept per file name for the whole process and logged once, so this name
    // must not be used by another test, which could take the log record first.
    host::CurlHttpClient client("libcurl-not-installed-here.so.4");
    host::TestMainLoop loop;
    std::vector<std::string> errors;
    for (int attempt = 0; attempt < 2; ++attempt) {
        loop.run([&]() -> host::Task<void> {
            try {
                // The address plays no part: the transfer fails while loading the library, as the
                // message checked below shows.
                co_await client.send(postTo("http://127.0.0.1:9/x"));
            } catch (const host::HttpTransportError& error) {
                errors.push_back(error.what());
            }
        });
    }
    ASSERT_EQ(errors.size(), 2u);
    for (const std::string& error : errors) {
        EXPECT_NE(error.find("libcurl-not-installed-here.so.4 cannot be loaded"), std::string::npos) << error;
    }
    // Counts just the records that name this library, so unrelated log lines do not disturb the
    // result.
    std::size_t logged = 0;
    for (const auto& record : log.sink().records()) {
        if (record.message.find("libcurl-not-installed-here.so.4") != std::string::npos) {
            ++logged;
            EXPECT_EQ(record.level, host::LogLevel::error);
        }
    }
    EXPECT_EQ(logged, 1u);
}

} // namespace
