#pragma once

#include "platform/contract/Network.hpp"
#include "platform/contract/ParticipantEmojis.hpp"

namespace platform {

// The transport of a game played on one device: every envelope comes straight back into its
// own stream as a message from the local participant (id 0), who is the only participant and
// the arbitrator. Nothing is coded, delayed or lost.
template <typename Game> class SingleplayerNetwork final : public Network<Game> {
public:
    using Envelope = NetworkMessage<Game>;
    using typename Network<Game>::Stream;
    using Network<Game>::send;

    SingleplayerNetwork()
        : localParticipant_{0, PlayerName::defaultName(), participantEmojis().front()},
          participants_(std::make_shared<NetworkParticipantDatabase>()), stream_(Stream::create()) {
        participants_->addParticipant(localParticipant_);
    }

    NetworkParticipant localParticipant() const override { return localParticipant_; }
    std::shared_ptr<NetworkParticipantDatabase> participants() const override { return participants_; }
    AnalyticsContext analyticsContext() const override { return AnalyticsContext::singleplayer; }
    bool isNetworked() const override { return false; }
    bool isMultiplayer() const { return false; }

    // Whoever it is addressed to, the envelope comes back from the local participant.
    host::Task<void> send(Envelope message, std::vector<NetworkParticipant>) override {
        stream_->send(IncomingMessage<Game>{std::move(message), localParticipant_});
        co_return;
    }

    host::Task<ConnectionReturnReason> waitForParticipantsLoaded(std::vector<NetworkPlayer>) override {
        co_return ConnectionReturnReason::done();
    }

    // Nothing to leave; the stream stays open and later sends still come back.
    host::Task<void> disconnect() override { co_return; }

    std::shared_ptr<Stream> stream() const override { return stream_; }

private:
    NetworkParticipant localParticipant_;
    std::shared_ptr<NetworkParticipantDatabase> participants_;
    std::shared_ptr<Stream> stream_;
};

} // namespace platform
