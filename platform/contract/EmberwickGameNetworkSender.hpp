#pragma once

#include "host/async/Spawn.hpp"
#include "platform/contract/Network.hpp"

#include <memory>

namespace platform {

// The one way a move leaves the device: it is sent as a request to every participant
// (this device included) and takes effect only when the arbitrator's execute comes back.
template <typename Game>
class EmberwickGameNetworkSender : public std::enable_shared_from_this<EmberwickGameNetworkSender<Game>> {
public:
    using Update = typename Game::UpdateGameDataType;

    explicit EmberwickGameNetworkSender(std::shared_ptr<Network<Game>> network)
        : sessionId(NetworkSessionId::random()), network(std::move(network)) {}

    // Returns at once; the message is built and handed to the network in a main-loop task
    // of its own, which reads the participants when it runs. Calls keep their order.
    // Safe from any thread.
    void send(Update update) {
        auto self = this->shared_from_this();
        host::spawn([self, update = std::move(update)]() -> host::Task<void> {
            auto message = NetworkMessage<Game>::stateUpdate(StateUpdateMessage<Game>::request(update));
            auto recipients = self->network->currentParticipants();
            co_await self->network->send(std::move(message), std::move(recipients));
        });
    }

    const NetworkSessionId sessionId;
    const std::shared_ptr<Network<Game>> network;
};

} // namespace platform
