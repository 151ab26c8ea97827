/*
 * Carries game messages over an already paired session, encoding them on the way out and decoding
 * them on the way in. Session events reach the delegate, which updates the participant database
 * and passes packets to the network's receive(); from there they go to the stream. Sending splits
 * the recipients: connected peers get one packet through the session, while the local participant
 * gets the message straight into the stream. The network and its delegate share one participant
 * database, and create() has to join the two before session events can arrive.
 */
#pragma once

#include "host/async/Cancellation.hpp"
#include "host/json/Json.hpp"
#include "host/plist/PropertyList.hpp"
#include "host/reactive/PublisherAsync.hpp"
#include "platform/contract/Network.hpp"
#include "platform/contract/ParticipantIdentity.hpp"
#include "platform/network/ParticipantsLoading.hpp"
#include "platform/foundation/FatalError.hpp"
#include "platform/foundation/Logging.hpp"
#include "platform/network/MultipeerConnection.hpp"

#include <memory>
#include <span>

namespace platform {

// Declared ahead because the delegate and the network refer to each other. The delegate's member
// functions need the full network type only once they are instantiated.
template <typename Game> class MultipeerNetwork;

// The session's delegate once a peer-to-peer network runs on it: keeps the participants in
// step with the connected peers and hands received packets to the network.
template <typename Game> class MultipeerSessionDelegate final : public host::PeerSessionDelegate {
public:
    explicit MultipeerSessionDelegate(std::shared_ptr<NetworkParticipantDatabase> participants)
        : participants_(std::move(participants)) {}

    // Null before attach() has run and again once the network is destroyed.
    std::shared_ptr<MultipeerNetwork<Game>> network() const { return network_.lock(); }

    // Holds the network weakly and becomes its session's delegate.
    void attach(const std::shared_ptr<MultipeerNetwork<Game>>& network,
                const std::shared_ptr<MultipeerSessionDelegate>& self) {
        // The network owns this delegate, so a strong pointer back would keep both alive forever.
        // It is set before the session learns of the delegate, so a packet that arrives right
        // after registration already finds its network.
        network_ = network;
        network->connection().session->setDelegate(self);
    }

    // Connecting, the state in between, changes nothing: a peer counts as a participant only from
    // connected until not connected.
    void peerDidChangeState(const host::PeerId& peer, host::PeerSessionState state) override {
        if (state == host::PeerSessionState::connected) {
            participants_->addParticipant(participantFromPeer(peer.displayName));
        } else if (state == host::PeerSessionState::notConnected) {
            participants_->removeParticipant(participantFromPeer(peer.displayName));
        }
    }

    void didReceiveData(const host::Bytes& data, const host::PeerId& peer) override {
        // The locked pointer keeps the network alive until receive() returns, even if its last
        // other owner lets go meanwhile.
        auto network = network_.lock();
        if (!network) {
            logMessage("cannot receive messages without network set", LogCategory::network);
            return;
        }
        network->receive(data, peer);
    }

private:
    std::shared_ptr<NetworkParticipantDatabase> participants_;
    std::weak_ptr<MultipeerNetwork<Game>> network_;
};

// The transport between nearby devices paired with each other: every message is one binary
// property list in one reliable packet of the pairing's session. The session says who sent a
// packet; a packet that does not decode is logged and dropped. Main loop only.
template <typename Game>
class MultipeerNetwork final : public Network<Game>,
                               public std::enable_shared_from_this<MultipeerNetwork<Game>> {
public:
    using typename Network<Game>::Stream;
    using Network<Game>::send;

    static std::shared_ptr<MultipeerNetwork>
    create(MultipeerConnection connection, std::shared_ptr<NetworkParticipantDatabase> participants) {
        // The constructor is private, which rules out make_shared, and the delegate needs a shared
        // pointer to the network, so attaching has to wait until construction is finished.
        std::shared_ptr<MultipeerNetwork> network(
            new MultipeerNetwork(std::move(connection), std::move(participants)));
        network->sessionDelegate_->attach(network, network->sessionDelegate_);
        // Peers that connected before the delegate was set are caught up here.
        for (const auto& peer : network->connection_.session->connectedPeers()) {
            const auto participant = participantFromPeer(peer.displayName);
            // Pairing may have added this peer to the same database already, as the browsing side
            // does when a peer connects; the check avoids adding it twice.
            if (!network->holds(participant))
                network->participants_->addParticipant(participant);
        }
        return network;
    }

    // Uses the same mapping from display name to participant as for remote peers, so the ids can
    // be compared with each other in send().
    NetworkParticipant localParticipant() const override {
        return participantFromPeer(connection_.session->myPeerId().displayName);
    }
    std::shared_ptr<NetworkParticipantDatabase> participants() const override { return participants_; }
    AnalyticsContext analyticsContext() const override { return AnalyticsContext::multiplayer; }
    bool isNetworked() const override { return true; }
    bool isMultiplayer() const { return true; }
    std::shared_ptr<Stream> stream() const override { return stream_; }
    const MultipeerConnection& connection() const { return connection_; }

    // Recipients are matched by participant id against the peers connected at this moment. With A
    // and B connected and the recipients being this device, B and C, one packet goes to B, one
    // copy is delivered locally, and C is passed over without a log line.
    host::Task<void> send(NetworkMessage<Game> message, std::vector<NetworkParticipant> recipients) override {
        const auto local = localParticipant();
        bool toLocal = false;
        for (const auto& r : recipients)
            toLocal = toLocal || r.id == local.id;
        std::vector<host::PeerId> peers;
        for (const auto& peer : connection_.session->connectedPeers()) {
            const auto id = participantFromPeer(peer.displayName).id;
            if (id == local.id)
                continue;
            for (const auto& r : recipients) {
                if (r.id == id) {
                    // Stopping at the first match keeps a recipient listed twice from receiving
                    // the packet twice.
                    peers.push_back(peer);
                    break;
                }
            }
        }
        // Encoding happens even when no peer is to be reached, so a message that cannot be encoded
        // is fatal for purely local delivery too. It also has to come before the local delivery,
        // which moves the message away.
        host::Bytes data;
        try {
            data = host::encodePropertyList(message);
        } catch (const std::exception&) {
            fatalError("message could not be encoded");
        }
        if (!peers.empty()) {
            // A refused packet is only logged: the caller sees no error, and the local copy below
            // is still delivered.
            try {
                connection_.send(data, peers, host::PeerSendMode::reliable);
            } catch (const std::exception& error) {
                logMessage(std::string("message could not be sent: ") + error.what(), LogCategory::network);
            }
        }
        // The local participant never goes through the session, so its copy enters the stream
        // here, by the same function that receive() uses for packets from peers.
        if (toLocal) {
            deliverMarkingLoaded(*participants_, *stream_, std::move(message), local);
        }
        co_return;
    }

    // A packet from a peer of the session.
    void receive(const host::Bytes& data, const host::PeerId& peer) {
        const auto sender = participantFromPeer(peer.displayName);
        NetworkMessage<Game> message;
        try {
            message = host::decodePropertyList<NetworkMessage<Game>>(std::span<const std::uint8_t>(data));
        } catch (const std::exception& error) {
            logMessage("message could not be decoded from " + participantLogText(sender) + ": " +
                           error.what(),
                       LogCategory::network);
            // Returning here keeps a half-decoded message out of the stream and leaves the
            // participants untouched.
            return;
        }
        logMessage("got data from " + participantLogText(sender) + ": " + host::encodeJson(message),
                   LogCategory::network);
        deliverMarkingLoaded(*participants_, *stream_, std::move(message), sender);
    }

    host::Task<ConnectionReturnReason>
    waitForParticipantsLoaded(std::vector<NetworkPlayer> players) override {
        return waitForLoadedParticipants(participants_, std::move(players));
    }

    // Leaves the session; the stream and the participants stay as they are.
    host::Task<void> disconnect() override {
        // The delegate is removed first, so that state changes caused by leaving do not reach it
        // and take participants out of the database.
        connection_.session->setDelegate({});
        connection_.session->disconnect();
        co_return;
    }

private:
    MultipeerNetwork(MultipeerConnection connection, std::shared_ptr<NetworkParticipantDatabase> participants)
        : participants_(std::move(participants)), connection_(std::move(connection)),
          stream_(Stream::create()),
          sessionDelegate_(std::make_shared<MultipeerSessionDelegate<Game>>(participants_)) {}

    // Compares ids only; two participants that differ in other fields count as the same.
    bool holds(const NetworkParticipant& participant) const {
        for (const auto& p : participants_->currentParticipants()) {
            if (p.id == participant.id)
                return true;
        }
        return false;
    }

    // Declared first because members are initialised in declaration order and the session delegate
    // at the end is built from this pointer.
    std::shared_ptr<NetworkParticipantDatabase> participants_;
    MultipeerConnection connection_;
    std::shared_ptr<Stream> stream_;
    std::shared_ptr<MultipeerSessionDelegate<Game>> sessionDelegate_;
};

} // namespace platform
