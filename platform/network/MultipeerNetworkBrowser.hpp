#pragma once

#include "host/async/Task.hpp"
#include "host/session/PeerToPeer.hpp"
#include "platform/contract/NetworkParticipantDatabase.hpp"
#include "platform/network/MultipeerConnection.hpp"
#include "platform/network/MultipeerLocalPeer.hpp"
#include "platform/network/MultipeerServiceName.hpp"

#include <functional>
#include <memory>
#include <optional>

namespace platform {

// The delegate of the browsing session and of the browser while browse() waits: invites
// every peer it finds and hands over the session at the first peer that connects.
class MultipeerBrowserDelegate final : public host::PeerSessionDelegate, public host::PeerBrowserDelegate {
public:
    using Callback = std::function<void(std::optional<MultipeerConnection>)>;

    MultipeerBrowserDelegate(std::shared_ptr<host::PeerSession> session,
                             std::weak_ptr<host::PeerBrowser> browser,
                             std::shared_ptr<NetworkParticipantDatabase> participants);

    void foundPeer(const host::PeerId& peer,
                   const std::map<std::string, std::string>& discoveryInfo) override;
    void lostPeer(const host::PeerId& peer) override;
    void peerDidChangeState(const host::PeerId& peer, host::PeerSessionState state) override;
    // Data before the network takes over the session is dropped.
    void didReceiveData(const host::Bytes&, const host::PeerId&) override {}

    // Takes the callback out (each is called at most once) and calls it.
    void finish(std::optional<MultipeerConnection> connection);

    const std::shared_ptr<host::PeerSession> session;
    std::optional<Callback> callback;

private:
    std::weak_ptr<host::PeerBrowser> browser_;
    std::shared_ptr<NetworkParticipantDatabase> participants_;
};

// The inviting side of pairing: browses the channel's service and invites every device found.
class MultipeerNetworkBrowser {
public:
    MultipeerNetworkBrowser(std::shared_ptr<host::PeerToPeerService> service,
                            std::shared_ptr<NetworkParticipantDatabase> participants,
                            MultipeerServiceName serviceName,
                            host::PeerId localPeerId = MultipeerLocalPeer::peerId());

    // The channel is the game's multiplayer identifier.
    template <typename Game>
    static MultipeerNetworkBrowser forGame(std::shared_ptr<host::PeerToPeerService> service,
                                           std::shared_ptr<NetworkParticipantDatabase> participants,
                                           host::PeerId localPeerId = MultipeerLocalPeer::peerId()) {
        return MultipeerNetworkBrowser(std::move(service), std::move(participants),
                                       MultipeerServiceName{Game::metaData().multiplayerIdentifier},
                                       std::move(localPeerId));
    }

    // The session, once the first invited device has connected; FailedConnectError when the
    // waiting task is cancelled first. Each call makes a new session. Main loop.
    host::Task<MultipeerConnection> browse();

    const host::PeerId& localPeerId() const { return localPeerId_; }
    const MultipeerServiceName& serviceName() const { return serviceName_; }

private:
    std::shared_ptr<host::PeerToPeerService> service_;
    host::PeerId localPeerId_;
    MultipeerServiceName serviceName_;
    std::shared_ptr<NetworkParticipantDatabase> participants_;
    std::shared_ptr<host::PeerBrowser> nearbyServiceBrowser_;
};

} // namespace platform
