#pragma once

// A single-device stand-in for the transport: every message addressed to this device comes
// straight back, requests are turned into executes by the local arbitrator, and executes
// reach the game's receiver.

#include "platform/contract/Network.hpp"

#include <functional>
#include <memory>
#include <vector>

namespace platform::testgame {

template <typename Game> class LoopbackNetwork final : public Network<Game> {
public:
    explicit LoopbackNetwork(NetworkParticipant local) : local_(std::move(local)) {}

    NetworkParticipant localParticipant() const override { return local_; }
    std::vector<NetworkParticipant> currentParticipants() const override { return {local_}; }
    bool isNetworked() const override { return false; }

    host::Task<void> send(NetworkMessage<Game> message, std::vector<NetworkParticipant> recipients) override {
        sent.push_back(message);
        for (const auto& recipient : recipients) {
            if (recipient == local_)
                co_await route(message);
        }
    }

    std::function<void(const typename Game::UpdateGameDataType&)> onExecute;
    std::vector<NetworkMessage<Game>> sent;

private:
    host::Task<void> route(const NetworkMessage<Game>& message) {
        auto state = std::get_if<typename NetworkMessage<Game>::StateUpdate>(&message.type);
        if (!state)
            co_return;
        if (state->_0.isRequest()) {
            auto execute =
                NetworkMessage<Game>::stateUpdate(StateUpdateMessage<Game>::execute(state->_0.update()));
            co_await send(std::move(execute), currentParticipants());
        } else if (onExecute) {
            onExecute(state->_0.update());
        }
    }

    NetworkParticipant local_;
};

} // namespace platform::testgame
