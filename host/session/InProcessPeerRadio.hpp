#pragma once

#include "host/session/PeerToPeer.hpp"

#include <memory>
#include <vector>

namespace host {

// Nearby devices simulated in one process, for tests: every device's service shares this
// radio, so browsers find the advertisers of their service type, invitations reach them and
// accepted ones connect the two sessions. Every callback is posted to the main loop, data in
// the order it was sent; nothing leaves the process. Main loop only.
class InProcessPeerRadio : public std::enable_shared_from_this<InProcessPeerRadio> {
public:
    static std::shared_ptr<InProcessPeerRadio> create();

    // The service of one more simulated device.
    std::shared_ptr<PeerToPeerService> makeDevice();

    // How many invitations were sent, in all.
    std::size_t invitationCount() const { return invitations_; }
    // Delivers raw bytes to a session's delegate as if `from` had sent them (forged packets).
    void injectData(const std::shared_ptr<PeerSession>& to, const PeerId& from, Bytes data);
    // Reports a state of a peer to a session's delegate as the radio would.
    void injectState(const std::shared_ptr<PeerSession>& to, const PeerId& peer, PeerSessionState state);

private:
    class Service;
    class Session;
    class Browser;
    class Advertiser;
    friend class Service;
    friend class Session;
    friend class Browser;
    friend class Advertiser;

    InProcessPeerRadio() = default;
    void advertiserChanged(Advertiser& advertiser, bool advertising);
    void browserStarted(Browser& browser);

    std::vector<std::weak_ptr<Browser>> browsers_;
    std::vector<std::weak_ptr<Advertiser>> advertisers_;
    std::size_t invitations_ = 0;
};

} // namespace host
