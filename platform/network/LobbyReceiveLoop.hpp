#pragma once

#include "host/async/Cancellation.hpp"
#include "platform/foundation/Logging.hpp"
#include "platform/contract/Network.hpp"
#include "platform/contract/NetworkVersion.hpp"

#include <functional>
#include <memory>

namespace platform {

// The lobby's handler of one lobby message and its sender.
template <typename Game>
using LobbyMessageHandler = std::function<host::Task<void>(LobbyMessage<Game>, NetworkParticipant)>;

// The receive loop of a lobby: lobby messages go to the handler (awaited, one at a time);
// game and pick-up messages are refused. Ends like the in-game loop, without hooks at its end,
// and done as soon as `ended` says the lobby is over (it started a match): what follows on the
// stream belongs to the match and stays there for it.
template <typename Game>
host::Task<ConnectionReturnReason> receiveInLobby(std::shared_ptr<Network<Game>> network,
                                                  LobbyMessageHandler<Game> handler,
                                                  std::function<bool()> ended = nullptr) {
    using Envelope = NetworkMessage<Game>;
    network->willReceiveInLobby();
    auto events = network->stream()->events();
    while (auto incoming = co_await events.next()) {
        const auto localVersion = NetworkVersion::current();
        if (!isCompatible(localVersion, incoming->message.version)) {
            co_await network->disconnect();
            co_return ConnectionReturnReason::incompatibleVersion(localVersion, incoming->message.version);
        }
        if (auto lobby = std::get_if<typename Envelope::Lobby>(&incoming->message.type)) {
            co_await handler(lobby->_0, incoming->sender);
            if (ended && ended())
                co_return ConnectionReturnReason::done();
        } else if (std::holds_alternative<typename Envelope::PickupSynchronization>(incoming->message.type)) {
            logMessage("cannot receive pick up synchronization messages while in a lobby view",
                       LogCategory::network);
        } else {
            logMessage("cannot receive game messages while in a lobby view", LogCategory::network);
        }
    }
    co_return host::isCancelled() ? ConnectionReturnReason::done() : ConnectionReturnReason::disconnected();
}

} // namespace platform
