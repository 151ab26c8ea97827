#pragma once

// A network that only records what a sender hands it: two participants (this device is 1),
// every message kept with how many it was addressed to. For tests of a game's sender.

#include "platform/contract/Network.hpp"

#include <memory>
#include <vector>

namespace platform::testgame {

template <typename Game> class RecordingNetwork final : public Network<Game> {
public:
    NetworkParticipant localParticipant() const override { return {1, {}, ""}; }
    std::vector<NetworkParticipant> currentParticipants() const override {
        return {{1, {}, ""}, {2, {}, ""}};
    }
    host::Task<void> send(NetworkMessage<Game> message, std::vector<NetworkParticipant> recipients) override {
        sent.push_back(std::move(message));
        recipientCounts.push_back(recipients.size());
        co_return;
    }
    bool isNetworked() const override { return true; }
    // Unused by senders.
    std::shared_ptr<NetworkParticipantDatabase> participants() const override { return nullptr; }
    AnalyticsContext analyticsContext() const override { return AnalyticsContext::multiplayer; }
    host::Task<ConnectionReturnReason> waitForParticipantsLoaded(std::vector<NetworkPlayer>) override {
        co_return ConnectionReturnReason::done();
    }
    host::Task<void> disconnect() override { co_return; }
    std::shared_ptr<typename Network<Game>::Stream> stream() const override { return nullptr; }

    std::vector<NetworkMessage<Game>> sent;
    std::vector<std::size_t> recipientCounts;
};

} // namespace platform::testgame
