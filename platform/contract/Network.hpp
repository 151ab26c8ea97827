#pragma once

#include "host/reactive/CurrentValueSubject.hpp"

#include "host/async/Task.hpp"
#include "host/session/SessionLoss.hpp"
#include "platform/contract/AnalyticsContext.hpp"
#include "platform/contract/IncomingMessage.hpp"
#include "platform/contract/NetworkMessage.hpp"
#include "platform/contract/NetworkParticipant.hpp"
#include "platform/contract/NetworkParticipantDatabase.hpp"
#include "platform/contract/PlayerData.hpp"
#include "platform/foundation/AsyncEventsStream.hpp"

#include <memory>
#include <vector>

namespace platform {

template <typename Game> class PlayerSlots;

// Answers this device's own participant at the moment of asking.
class CurrentLocalParticipantProvider {
public:
    virtual ~CurrentLocalParticipantProvider() = default;
    virtual NetworkParticipant localParticipant() const = 0;
};

// The 3D table of a running match, as far as a transport touches it.
class TableAnchorSpatialMode {
public:
    virtual ~TableAnchorSpatialMode() = default;
    virtual void setIsSpatial(bool isSpatial) = 0;
};

// The match's transport: who is in the session, how a message leaves the device, the one
// stream of received messages (with their senders), loading waits and leaving. Every
// transport delivers the copy addressed to its own participant into its own stream, so one
// device runs the same arbitrated road as many. The transports themselves (single-player
// loop-back, group session) live in platform/network. Main loop only.
template <typename Game> class Network : public CurrentLocalParticipantProvider {
public:
    using GameType = Game;
    using Stream = AsyncEventsStream<IncomingMessage<Game>>;

    // The participants now in the session, each with its loaded flag; one object for life.
    virtual std::shared_ptr<NetworkParticipantDatabase> participants() const = 0;
    // Everyone in the session now, this device included.
    virtual std::vector<NetworkParticipant> currentParticipants() const {
        return participants()->currentParticipants();
    }
    virtual AnalyticsContext analyticsContext() const = 0;

    // Sends the message to each recipient; this device's copy comes back through stream().
    // Reports no error: a transport logs what it cannot deliver.
    virtual host::Task<void> send(NetworkMessage<Game> message,
                                  std::vector<NetworkParticipant> recipients) = 0;

    // Done once every given player who is a participant has loaded; disconnected when the
    // stream ends first (done if the waiting task was cancelled).
    virtual host::Task<ConnectionReturnReason>
    waitForParticipantsLoaded(std::vector<NetworkPlayer> players) = 0;
    virtual host::Task<void> disconnect() = 0;
    // False only for the single-player loop-back.
    virtual bool isNetworked() const = 0;
    // Whether this device reaches the others now: false while its connection is lost and being
    // made again; the current value at once, then every change. Always true by default.
    virtual host::AnyPublisher<bool> connectedPublisher() const {
        static const host::CurrentValueSubject<bool> always{true};
        return always.eraseToAnyPublisher();
    }
    // Why this device lost the session, once its list of participants went empty (the
    // connection, or the server's record of the match); none when the transport cannot say.
    virtual host::SessionLoss sessionLoss() const { return host::SessionLoss::none; }

    // The one incoming queue; one consumer at a time.
    virtual std::shared_ptr<Stream> stream() const = 0;
    // Hooks the receive loops call as they take over the stream and give it back.
    virtual void willReceiveInLobby() {}
    virtual void willReceiveInGame(const std::shared_ptr<PlayerSlots<Game>>&,
                                   const std::shared_ptr<TableAnchorSpatialMode>&) {}
    virtual void didFinishReceivingInGame(const std::shared_ptr<TableAnchorSpatialMode>&) {}
};

// Sends the message to one participant and waits until the transport has taken it.
template <typename Game>
host::Task<void> sendToParticipant(std::shared_ptr<Network<Game>> network, NetworkMessage<Game> message,
                                   NetworkParticipant participant) {
    std::vector<NetworkParticipant> recipients(1, participant);
    co_await network->send(std::move(message), std::move(recipients));
}

} // namespace platform
