#pragma once

#include "host/async/Task.hpp"
#include "host/session/PeerToPeer.hpp"
#include "platform/contract/NetworkParticipant.hpp"
#include "platform/contract/NetworkParticipantDatabase.hpp"
#include "platform/network/MultipeerConnection.hpp"
#include "platform/network/MultipeerLocalPeer.hpp"
#include "platform/network/MultipeerServiceName.hpp"

#include <memory>

namespace platform {

// Asks the player whether to pair with a device that invited this one. Main loop.
class PairingConfirmation {
public:
    virtual ~PairingConfirmation() = default;
    virtual host::Task<bool> confirmPairing(const NetworkParticipant& invitingPeer) = 0;
};

// One received invitation, not yet answered. connect() answers it once.
class MultiPeerSessionConnector {
public:
    MultiPeerSessionConnector(host::PeerInvitationHandler acceptInvite, host::PeerId myPeerId,
                              MultipeerServiceName serviceName, host::PeerId invitingPeer,
                              std::shared_ptr<host::PeerToPeerService> service,
                              std::shared_ptr<PairingConfirmation> confirmation);

    // Asks the player; on yes joins the inviter with a new session and returns it at once (the
    // connected state comes later, to the network's session delegate); on no declines and
    // throws FailedConnectError.
    host::Task<MultipeerConnection> connect();

    const host::PeerId& invitingPeer() const { return invitingPeer_; }

private:
    void answer(bool accept, std::shared_ptr<host::PeerSession> session);

    host::PeerInvitationHandler acceptInvite_;
    host::PeerId myPeerId_;
    MultipeerServiceName serviceName_;
    host::PeerId invitingPeer_;
    std::shared_ptr<host::PeerToPeerService> service_;
    std::shared_ptr<PairingConfirmation> confirmation_;
    bool answered_ = false;
};

// The accepting side of pairing: advertises the channel's service (without any discovery
// information) and hands over the first invitation.
class MultipeerNetworkListener {
public:
    MultipeerNetworkListener(std::shared_ptr<host::PeerToPeerService> service,
                             std::shared_ptr<NetworkParticipantDatabase> participants,
                             MultipeerServiceName serviceName,
                             std::shared_ptr<PairingConfirmation> confirmation,
                             host::PeerId localPeerId = MultipeerLocalPeer::peerId());

    template <typename Game>
    static MultipeerNetworkListener forGame(std::shared_ptr<host::PeerToPeerService> service,
                                            std::shared_ptr<NetworkParticipantDatabase> participants,
                                            std::shared_ptr<PairingConfirmation> confirmation,
                                            host::PeerId localPeerId = MultipeerLocalPeer::peerId()) {
        return MultipeerNetworkListener(std::move(service), std::move(participants),
                                        MultipeerServiceName{Game::metaData().multiplayerIdentifier},
                                        std::move(confirmation), std::move(localPeerId));
    }

    // The first invitation; FailedConnectError when the waiting task is cancelled first.
    host::Task<std::shared_ptr<MultiPeerSessionConnector>> listen();

    const host::PeerId& localPeerId() const { return localPeerId_; }

private:
    std::shared_ptr<host::PeerToPeerService> service_;
    host::PeerId localPeerId_;
    MultipeerServiceName serviceName_;
    std::shared_ptr<NetworkParticipantDatabase> participants_;
    std::shared_ptr<PairingConfirmation> confirmation_;
    std::shared_ptr<host::PeerAdvertiser> nearbyServiceAdvertiser_;
};

} // namespace platform
