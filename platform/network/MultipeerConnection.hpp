#pragma once

#include "host/session/PeerToPeer.hpp"

#include <memory>
#include <stdexcept>
#include <vector>

namespace platform {

// An established session of nearby devices, handed from pairing to the peer-to-peer network.
struct MultipeerConnection {
    std::shared_ptr<host::PeerSession> session;

    // Throws host::PeerSendError when the session refuses.
    void send(const host::Bytes& data, const std::vector<host::PeerId>& peers,
              host::PeerSendMode mode) const {
        session->send(data, peers, mode);
    }
};

// Pairing ended without a connection (cancelled, or the player declined).
class FailedConnectError : public std::runtime_error {
public:
    enum class Case { failedToConnect };
    FailedConnectError() : std::runtime_error("failedToConnect") {}
    Case value() const { return Case::failedToConnect; }
};

} // namespace platform
