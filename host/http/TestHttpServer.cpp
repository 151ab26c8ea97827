/*
 * Answers HTTP requests on a loopback port from a background thread, so that a test can script
 * replies and inspect what a client sent. The constructor opens the listener and starts the
 * thread; serve() accepts one connection at a time and handle() reads one request from it, records
 * it, picks a reply and answers. The script, the default reply and the recorded requests are
 * shared with the test's thread, so each access to them holds mutex_. Both loops poll with a short
 * time-out, which lets the destructor's stop flag end them.
 */
#include "host/http/TestHttpServer.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace host {

namespace {

std::string lowerCased(std::string text) {
    // The lambda takes an unsigned char because tolower is undefined for negative char values.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Loops because send may accept only part of the text. MSG_NOSIGNAL turns a connection closed by
// the client into a failed call instead of a SIGPIPE that would end the test process.
bool sendAll(int connection, const std::string& text) {
    std::size_t sent = 0;
    while (sent < text.size()) {
        const ssize_t n = ::send(connection, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) {
            return false;
        }
        sent += static_cast<std::size_t>(n);
    }
    return true;
}

std::string reasonPhrase(long status) {
    switch (status) {
    case 200:
        return "OK";
    case 404:
        return "Not Found";
    case 429:
        return "Too Many Requests";
    case 503:
        return "Service Unavailable";
    default:
        return "Status";
    }
}

} // namespace

TestHttpServer::TestHttpServer() {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    if (listener_ < 0) {
        throw std::runtime_error("test server: no socket");
    }
    int yes = 1;
    ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port; getsockname below reads back which one it was.
    address.sin_port = 0;
    // A constructor that throws gets no destructor call, so the socket is closed here before
    // throwing.
    if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listener_, 16) != 0) {
        ::close(listener_);
        throw std::runtime_error("test server: cannot listen on 127.0.0.1");
    }
    socklen_t length = sizeof address;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    // Started last: the thread uses listener_ at once, and port_ no longer changes from here on.
    thread_ = std::thread([this] { serve(); });
}

TestHttpServer::~TestHttpServer() {
    // The order matters: the flag ends the loops, join waits for the thread, and only then is the
    // socket it polls closed.
    stopping_ = true;
    thread_.join();
    ::close(listener_);
}

std::string TestHttpServer::baseUrl() const {
    return "http://127.0.0.1:" + std::to_string(port_);
}

void TestHttpServer::enqueue(Reply reply) {
    std::lock_guard lock(mutex_);
    script_.push_back(std::move(reply));
}

void TestHttpServer::setDefaultReply(Reply reply) {
    std::lock_guard lock(mutex_);
    defaultReply_ = std::move(reply);
}

// Returns a copy, so the caller can read it without the lock while the server goes on recording.
std::vector<TestHttpServer::Request> TestHttpServer::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

void TestHttpServer::serve() {
    while (!stopping_) {
        pollfd waiting{listener_, POLLIN, 0};
        // Wakes at least every 20 ms to look at stopping_ again; a time-out and a poll error are
        // treated alike.
        if (::poll(&waiting, 1, 20) <= 0) {
            continue;
        }
        const int connection = ::accept(listener_, nullptr, nullptr);
        if (connection >= 0) {
            handle(connection);
            ::close(connection);
        }
    }
}

void TestHttpServer::handle(int connection) {
    std::string received;
    std::size_t headerEnd = std::string::npos;
    std::size_t contentLength = 0;
    char buffer[4096];
    while (!stopping_) {
        // The request is complete once the head, the 4 bytes of the blank line and the body are
        // in: a 100-byte head with Content-Length 17 needs 121 bytes.
        if (headerEnd != std::string::npos && received.size() >= headerEnd + 4 + contentLength) {
            break;
        }
        pollfd waiting{connection, POLLIN, 0};
        if (::poll(&waiting, 1, 20) <= 0) {
            continue;
        }
        const ssize_t n = ::recv(connection, buffer, sizeof buffer, 0);
        if (n <= 0) {
            return;
        }
        received.append(buffer, static_cast<std::size_t>(n));
        if (headerEnd == std::string::npos) {
            // Searches everything received so far, since the blank line may be split between two
            // reads.
            headerEnd = received.find("\r\n\r\n");
            if (headerEnd != std::string::npos) {
                const std::string head = lowerCased(received.substr(0, headerEnd));
                const auto at = head.find("content-length:");
                if (at != std::string::npos) {
                    // 15 is the length of "content-length:"; stoul skips the space after it.
                    // Without the header the length stays 0 and the body is empty.
                    contentLength = std::stoul(head.substr(at + 15));
                }
            }
        }
    }
    if (headerEnd == std::string::npos) {
        return;
    }
    Request request;
    const std::string head = received.substr(0, headerEnd);
    std::size_t lineEnd = head.find("\r\n");
    const std::string requestLine = head.substr(0, lineEnd);
    const auto firstSpace = requestLine.find(' ');
    const auto secondSpace = requestLine.find(' ', firstSpace + 1);
    request.method = requestLine.substr(0, firstSpace);
    // For "POST /x HTTP/1.1" the spaces are at 4 and 7, so the target is the 2 characters from 5:
    // "/x".
    request.target = requestLine.substr(firstSpace + 1, secondSpace - firstSpace - 1);
    // lineEnd stands on the line break before the next header; it becomes npos after the last one.
    while (lineEnd != std::string::npos && lineEnd < head.size()) {
        const std::size_t next = head.find("\r\n", lineEnd + 2);
        const std::string line =
            head.substr(lineEnd + 2, next == std::string::npos ? std::string::npos : next - lineEnd - 2);
        const auto colon = line.find(':');
        if (colon != std::string::npos) {
            std::string value = line.substr(colon + 1);
            value.erase(0, value.find_first_not_of(' '));
            // A header name sent twice keeps its last value.
            request.headers[lowerCased(line.substr(0, colon))] = value;
        }
        lineEnd = next;
    }
    request.body = received.substr(headerEnd + 4, contentLength);

    Reply reply;
    {
        std::lock_guard lock(mutex_);
        // Recorded before the answer goes out, so a client that has its response finds its request
        // in requests(). A hang-up is recorded too and uses up its scripted reply.
        requests_.push_back(std::move(request));
        if (!script_.empty()) {
            reply = std::move(script_.front());
            script_.pop_front();
        } else {
            reply = defaultReply_;
        }
    }
    if (reply.hangUp) {
        return;
    }
    sendAll(connection, "HTTP/1.1 " + std::to_string(reply.status) + " " + reasonPhrase(reply.status) +
                            "\r\nContent-Length: " + std::to_string(reply.body.size()) +
                            "\r\nConnection: close\r\n\r\n" + reply.body);
}

} // namespace host
