#pragma once

#include "host/async/Cancellation.hpp"
#include "host/async/Task.hpp"
#include "host/reactive/PublisherAsync.hpp"
#include "platform/contract/IncomingMessage.hpp"
#include "platform/contract/NetworkMessage.hpp"
#include "platform/contract/NetworkParticipantDatabase.hpp"
#include "platform/foundation/AsyncEventsStream.hpp"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

// What the group transports share about loading: a message that says its sender has finished
// loading marks it loaded as it arrives, before it joins the stream, so that waiting for loaded
// players never takes messages off the stream (whatever arrives meanwhile waits there for the
// in-game loop).
template <typename Game>
void deliverMarkingLoaded(NetworkParticipantDatabase& participants,
                          AsyncEventsStream<IncomingMessage<Game>>& stream, NetworkMessage<Game> message,
                          const NetworkParticipant& sender) {
    if (auto lobby = message.lobbyMessage(); lobby && lobby->isFinishedLoading())
        participants.markLoaded(sender);
    stream.send(IncomingMessage<Game>{std::move(message), sender});
}

// Done once every given player who is a participant has loaded; disconnected when the updates
// end first or `closed` (when given) says the transport has closed; done when the waiting task
// was cancelled.
inline host::Task<ConnectionReturnReason>
waitForLoadedParticipants(std::shared_ptr<NetworkParticipantDatabase> participants,
                          std::vector<NetworkPlayer> players, std::function<bool()> closed = {}) {
    if (participants->haveAllLoaded(players))
        co_return ConnectionReturnReason::done();
    auto updates = host::asyncStream(participants->participantsAndLoadedPublisher());
    while (auto update = co_await updates.next()) {
        if (closed && closed())
            co_return ConnectionReturnReason::disconnected();
        if (participants->haveAllLoaded(players))
            co_return ConnectionReturnReason::done();
    }
    co_return host::isCancelled() ? ConnectionReturnReason::done() : ConnectionReturnReason::disconnected();
}

} // namespace platform
