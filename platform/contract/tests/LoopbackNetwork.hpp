/*
 * Drives a test match on one device by running each message to completion inside the sender's own
 * await. send() records the message and awaits route() for each recipient equal to local_; route()
 * sends a request back through send() as an execute, and hands an execute to onExecute. An execute
 * is not routed on, so the recursion stops after one extra level.
 */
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
    // The body reads local_, not the parameter, which has already been moved from by then.
    explicit LoopbackNetwork(NetworkParticipant local)
        : local_(std::move(local)), participants_(std::make_shared<NetworkParticipantDatabase>()),
          stream_(Network<Game>::Stream::create()) {
        participants_->addParticipant(local_);
    }

    NetworkParticipant localParticipant() const override { return local_; }
    std::shared_ptr<NetworkParticipantDatabase> participants() const override { return participants_; }
    AnalyticsContext analyticsContext() const override { return AnalyticsContext::singleplayer; }
    bool isNetworked() const override { return false; }
    host::Task<ConnectionReturnReason> waitForParticipantsLoaded(std::vector<NetworkPlayer>) override {
        co_return ConnectionReturnReason::done();
    }
    host::Task<void> disconnect() override { co_return; }
    // Routed at once in send(); nothing is queued here.
    std::shared_ptr<typename Network<Game>::Stream> stream() const override { return stream_; }

    // Recording comes before routing and ignores the recipients, so a request that loops back
    // leaves two entries in `sent`: the request, then its execute. A recipient listed twice is
    // routed twice.
    host::Task<void> send(NetworkMessage<Game> message, std::vector<NetworkParticipant> recipients) override {
        sent.push_back(message);
        for (const auto& recipient : recipients) {
            if (recipient == local_)
                co_await route(message);
        }
    }

    // May stay empty; executes are then recorded in `sent` and otherwise dropped.
    std::function<void(const typename Game::UpdateGameDataType&)> onExecute;
    std::vector<NetworkMessage<Game>> sent;

private:
    // Takes a reference because send() holds the message in its own frame until this task ends.
    host::Task<void> route(const NetworkMessage<Game>& message) {
        auto state = std::get_if<typename NetworkMessage<Game>::StateUpdate>(&message.type);
        if (!state)
            co_return;
        if (state->_0.isRequest()) {
            auto execute =
                NetworkMessage<Game>::stateUpdate(StateUpdateMessage<Game>::execute(state->_0.update()));
            co_await send(std::move(execute), this->currentParticipants());
        } else if (onExecute) {
            onExecute(state->_0.update());
        }
    }

    NetworkParticipant local_;
    std::shared_ptr<NetworkParticipantDatabase> participants_;
    std::shared_ptr<typename Network<Game>::Stream> stream_;
};

} // namespace platform::testgame
