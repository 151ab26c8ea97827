#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace host {

// A tiny HTTP/1.1 server on 127.0.0.1 for tests: it records every request and answers each
// with the next scripted reply (a status, or a closed connection with no answer at all).
// When the script is empty it answers with the default reply.
class TestHttpServer {
public:
    struct Reply {
        long status = 200; // ignored when hangUp is set
        std::string body;
        bool hangUp = false; // close the connection without answering
        static Reply withStatus(long status, std::string body = {}) {
            return {status, std::move(body), false};
        }
        static Reply nothing() { return {0, {}, true}; }
    };
    struct Request {
        std::string method;
        std::string target;                         // path and query
        std::map<std::string, std::string> headers; // names in lower case
        std::string body;
    };

    TestHttpServer();
    ~TestHttpServer();
    TestHttpServer(const TestHttpServer&) = delete;
    TestHttpServer& operator=(const TestHttpServer&) = delete;

    std::uint16_t port() const { return port_; }
    // "http://127.0.0.1:<port>"
    std::string baseUrl() const;

    void enqueue(Reply reply);
    void setDefaultReply(Reply reply);
    std::vector<Request> requests() const;

private:
    void serve();
    void handle(int connection);

    int listener_ = -1;
    std::uint16_t port_ = 0;
    std::atomic<bool> stopping_{false};
    mutable std::mutex mutex_;
    std::deque<Reply> script_;
    Reply defaultReply_;
    std::vector<Request> requests_;
    std::thread thread_;
};

} // namespace host
