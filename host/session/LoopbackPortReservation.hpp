#pragma once

#include <netinet/in.h>

#include <cstdint>

namespace host {

// The IPv4 address of a port on 127.0.0.1, ready for bind or connect.
sockaddr_in loopbackAddress(std::uint16_t port);

// A TCP port on 127.0.0.1 kept for one local server (tests, benchmarks) for as long as this
// object lives, also while the server is down between a kill and a restart. A port the
// kernel calls free can be handed to anyone a moment later: to another test's server, or to
// a client's outgoing connection; a client of this server would then reach a stranger (who
// refuses its key). So ports are taken outside the kernel's range for outgoing connections,
// and each is held by a lock file that every process using this class respects; the lock
// goes with the process, however it ends.
class LoopbackPortReservation {
public:
    // A port nobody listens on and no other reservation holds; throws std::runtime_error
    // when none is found.
    static LoopbackPortReservation take();
    ~LoopbackPortReservation();
    LoopbackPortReservation(LoopbackPortReservation&& other) noexcept;
    LoopbackPortReservation& operator=(LoopbackPortReservation&& other) noexcept;
    LoopbackPortReservation(const LoopbackPortReservation&) = delete;
    LoopbackPortReservation& operator=(const LoopbackPortReservation&) = delete;

    std::uint16_t port() const { return port_; }

private:
    LoopbackPortReservation(std::uint16_t port, int lock) : port_(port), lock_(lock) {}
    std::uint16_t port_ = 0;
    int lock_ = -1;
};

} // namespace host
