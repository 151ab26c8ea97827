#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace host {

// The session relay: devices connect over TCP, join a named session and send messages to
// members of it; the relay forwards each message stamped with its real sender and tells every
// member who is present. It listens on the given address (tests and the load test use
// 127.0.0.1 only). A malformed or oversized frame closes that one connection.
class RelayServer {
public:
    RelayServer(const std::string& address, std::uint16_t port);
    ~RelayServer();
    RelayServer(const RelayServer&) = delete;
    RelayServer& operator=(const RelayServer&) = delete;

    std::uint16_t port() const;
    // Serves until stop(); stop() may be called from any thread.
    void run();
    void stop();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace host
