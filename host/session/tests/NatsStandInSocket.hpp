#pragma once

// The sockets of a stand-in NATS server in a test: a listener on a free loopback port, and
// reading what a client sends.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace host::natstest {

class LoopbackListener {
public:
    LoopbackListener() {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(fd_, 8) != 0 ||
            getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            throw std::runtime_error("no port for the stand-in server");
        port_ = ntohs(address.sin_port);
    }
    ~LoopbackListener() { close(fd_); }
    LoopbackListener(const LoopbackListener&) = delete;
    LoopbackListener& operator=(const LoopbackListener&) = delete;

    std::string url() const { return "nats://127.0.0.1:" + std::to_string(port_); }
    std::uint16_t port() const { return port_; }
    // A connection that came within `milliseconds`, or -1.
    int accept(int milliseconds) const {
        pollfd ready{fd_, POLLIN, 0};
        if (poll(&ready, 1, milliseconds) <= 0)
            return -1;
        return ::accept(fd_, nullptr, nullptr);
    }

private:
    int fd_ = -1;
    std::uint16_t port_ = 0;
};

// Reads what `client` sends into `received` until `text` is in it at `from` or after: false
// when the client closed, `stopping` was set or `seconds` passed first.
inline bool readUntil(int client, std::string& received, const std::string& text, std::size_t from,
                      const std::atomic<bool>& stopping, int seconds = 20) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (received.find(text, from) == std::string::npos) {
        if (stopping || std::chrono::steady_clock::now() > deadline)
            return false;
        pollfd ready{client, POLLIN, 0};
        if (poll(&ready, 1, 20) <= 0)
            continue;
        char buffer[4096];
        const auto got = recv(client, buffer, sizeof buffer, 0);
        if (got <= 0)
            return false;
        received.append(buffer, static_cast<std::size_t>(got));
    }
    return true;
}

} // namespace host::natstest
