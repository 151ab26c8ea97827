#pragma once

#include "host/async/Task.hpp"
#include "platform/contract/Network.hpp"
#include "platform/contract/PlayerSlots.hpp"
#include "platform/foundation/AsyncEventsStream.hpp"
#include "platform/network/AnalyticsContext.hpp"
#include "platform/network/IncomingMessage.hpp"
#include "platform/network/NetworkParticipantDatabase.hpp"

#include <memory>
#include <vector>

namespace platform {

// The 3D table of a running match, as far as a transport touches it.
class TableAnchorSpatialMode {
public:
    virtual ~TableAnchorSpatialMode() = default;
    virtual void setIsSpatial(bool isSpatial) = 0;
};

// A transport of the session: participants, sending envelopes, its one stream of received
// envelopes (with their senders), loading waits and leaving. Every transport delivers the copy
// addressed to its own participant into its own stream, so one device runs the same
// arbitrated road as many. Main loop only.
template <typename Game>
class EventStreamNetwork : public Network<Game> {
public:
    using Envelope = NetworkEnvelope<Game>;
    using Stream = AsyncEventsStream<IncomingMessage<Game>>;

    // The participants now in the session, each with its loaded flag; one object for life.
    virtual std::shared_ptr<NetworkParticipantDatabase> participants() const = 0;
    virtual AnalyticsContext analyticsContext() const = 0;

    // Sends the envelope to the recipients; this device's copy comes back through stream().
    // Reports nothing: a transport logs what it cannot deliver.
    virtual host::Task<void> send(Envelope message, std::vector<NetworkParticipant> recipients) = 0;

    // Done once every given player who is a participant has loaded; disconnected when the
    // stream ends first (done if the waiting task was cancelled).
    virtual host::Task<ConnectionReturnReason> waitForParticipantsLoaded(std::vector<NetworkPlayer> players) = 0;
    virtual host::Task<void> disconnect() = 0;

    // The one incoming queue; one consumer at a time.
    virtual std::shared_ptr<Stream> stream() const = 0;
    virtual void willReceiveInLobby() {}
    virtual void willReceiveInGame(const std::shared_ptr<PlayerSlots<Game>>&, const std::shared_ptr<TableAnchorSpatialMode>&) {}
    virtual void didFinishReceivingInGame(const std::shared_ptr<TableAnchorSpatialMode>&) {}

    // The game contract's view of the transport.
    std::vector<NetworkParticipant> currentParticipants() const final { return participants()->currentParticipants(); }
    host::Task<void> send(NetworkMessage<Game> message, std::vector<NetworkParticipant> recipients) final
    {
        return send(Envelope(message), std::move(recipients));
    }
};

// Sends the envelope to one participant and waits until the transport has taken it.
template <typename Game>
host::Task<void> sendToParticipant(std::shared_ptr<EventStreamNetwork<Game>> network, NetworkEnvelope<Game> message,
                                   NetworkParticipant participant)
{
    std::vector<NetworkParticipant> recipients(1, participant);
    co_await network->send(std::move(message), std::move(recipients));
}

} // namespace platform
