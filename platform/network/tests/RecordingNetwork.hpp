/*
 * Implements the Network interface in memory around one message stream and one participant
 * database. Outgoing envelopes are logged in `sent`, and those addressed to the local participant
 * also go into the stream, where injected envelopes arrive too. Connection state, session loss and
 * stream end change only when a test sets them, so a test scripts each of them separately.
 */
#pragma once

// A transport for loop tests: it records what is sent, delivers the local copy back like every
// transport, and lets a test inject envelopes from any sender.

#include "platform/contract/Network.hpp"
#include "platform/contract/ParticipantIdentity.hpp"

#include <memory>
#include <vector>

namespace platform::nettest {

template <typename Game> class RecordingNetwork final : public Network<Game> {
public:
    using Envelope = NetworkMessage<Game>;
    using typename Network<Game>::Stream;
    using Network<Game>::send;

    // Holds the recipients as the caller passed them, the local participant included.
    struct Sent {
        Envelope message;
        std::vector<NetworkParticipant> recipients;
    };

    // The database starts with the local participant alone; a test that needs others must add them
    // through `participants()`.
    explicit RecordingNetwork(NetworkParticipant local) : local_(std::move(local)) {
        database_->addParticipant(local_);
    }

    NetworkParticipant localParticipant() const override { return local_; }
    std::shared_ptr<NetworkParticipantDatabase> participants() const override { return database_; }
    AnalyticsContext analyticsContext() const override { return AnalyticsContext::multiplayer; }
    bool isNetworked() const override { return true; }

    // Records first, then loops back. Recipients {local, other} give one entry in `sent` and one
    // stream message; {other} gives the entry alone.
    host::Task<void> send(Envelope message, std::vector<NetworkParticipant> recipients) override {
        sent.push_back(Sent{message, recipients});
        for (const auto& r : recipients) {
            if (r.id == local_.id)
                stream_->send(IncomingMessage<Game>{message, local_});
        }
        co_return;
    }
    // Reports done without looking at the players, so no loading notices are needed to get past
    // this step.
    host::Task<ConnectionReturnReason> waitForParticipantsLoaded(std::vector<NetworkPlayer>) override {
        co_return ConnectionReturnReason::done();
    }
    // Counts the call and leaves the stream open; a test that wants the stream to finish calls
    // `end()`.
    host::Task<void> disconnect() override {
        ++disconnects;
        co_return;
    }
    std::shared_ptr<Stream> stream() const override { return stream_; }
    host::AnyPublisher<bool> connectedPublisher() const override { return connected.eraseToAnyPublisher(); }
    // What the test says of this device's connection.
    host::CurrentValueSubject<bool> connected{true};
    host::SessionLoss sessionLoss() const override { return loss; }
    // Why the test says this device lost the session.
    host::SessionLoss loss = host::SessionLoss::none;
    void didFinishReceivingInGame(const std::shared_ptr<TableAnchorSpatialMode>& anchor) override {
        ++finishedInGame;
        if (anchor)
            anchor->setIsSpatial(false);
    }

    // Bypasses `sent`, and the sender need not be in the database.
    void inject(Envelope message, const NetworkParticipant& sender) {
        stream_->send(IncomingMessage<Game>{std::move(message), sender});
    }
    void end() { stream_->finish(); }

    std::vector<Sent> sent;
    int disconnects = 0;
    int finishedInGame = 0;

private:
    NetworkParticipant local_;
    std::shared_ptr<NetworkParticipantDatabase> database_ = std::make_shared<NetworkParticipantDatabase>();
    std::shared_ptr<Stream> stream_ = Stream::create();
};

} // namespace platform::nettest
