#pragma once

#include "host/async/Cancellation.hpp"
#include "host/async/Spawn.hpp"
#include "host/json/Json.hpp"
#include "host/reactive/PublisherAsync.hpp"
#include "host/session/GroupSession.hpp"
#include "platform/foundation/Logging.hpp"
#include "platform/contract/Network.hpp"
#include "platform/contract/ParticipantIdentity.hpp"
#include "platform/network/ParticipantsLoading.hpp"

#include <memory>
#include <string>
#include <vector>

namespace platform {

// The transport of a multiplayer game over a group session. Envelopes travel as JSON; every
// received one carries the sender the session reports. An envelope that does not decode is
// logged and dropped; the session goes on. A finished-loading notice marks its sender loaded
// as it arrives, so waiting for loaded players never takes messages off the stream: whatever
// arrives meanwhile waits there for the in-game loop. Main loop only.
template <typename Game>
class ShareplayNetwork final : public Network<Game>,
                               public std::enable_shared_from_this<ShareplayNetwork<Game>> {
public:
    using Envelope = NetworkMessage<Game>;
    using typename Network<Game>::Stream;
    using Network<Game>::send;

    // Joins the session and starts following its participants, state and messages.
    static std::shared_ptr<ShareplayNetwork> create(std::shared_ptr<host::GroupSession> session) {
        std::shared_ptr<ShareplayNetwork> network(new ShareplayNetwork(std::move(session)));
        network->start();
        return network;
    }
    // Dropped without being disconnected (the program closing: its window, or a signal to end
    // it), it goes as the lobby's Quit goes: the last device in the session ends it, for its
    // record to go with it, and any other leaves.
    ~ShareplayNetwork() override {
        if (!disconnected_)
            disconnectNow();
    }

    NetworkParticipant localParticipant() const override {
        return participantFromSessionParticipant(session_->localParticipant().id);
    }
    std::shared_ptr<NetworkParticipantDatabase> participants() const override { return participants_; }
    AnalyticsContext analyticsContext() const override { return AnalyticsContext::multiplayer; }
    bool isNetworked() const override { return true; }
    std::shared_ptr<Stream> stream() const override { return stream_; }
    host::AnyPublisher<bool> connectedPublisher() const override { return session_->connectedPublisher(); }
    host::SessionLoss sessionLoss() const override { return session_->loss(); }

    host::Task<void> send(Envelope message, std::vector<NetworkParticipant> recipients) override {
        const auto local = localParticipant();
        bool toLocal = false;
        std::vector<host::SessionParticipant> remote;
        for (const auto& member : session_->activeParticipants()) {
            const auto id = participantFromSessionParticipant(member.id).id;
            if (id == local.id)
                continue;
            for (const auto& r : recipients) {
                if (r.id == id) {
                    remote.push_back(member);
                    break;
                }
            }
        }
        for (const auto& r : recipients)
            toLocal = toLocal || r.id == local.id;
        if (!remote.empty()) {
            const std::string text = host::encodeJson(message);
            std::vector<std::uint8_t> bytes(text.begin(), text.end());
            auto session = session_;
            try {
                co_await session->send(std::move(bytes), std::move(remote));
            } catch (const std::exception&) {
                // The others never got it, so this device must not act on it either: an
                // arbitrator that applied its own copy would run ahead of its peers. The
                // session itself tells a lost connection.
                co_return;
            }
        }
        if (toLocal) {
            deliverMarkingLoaded(*participants_, *stream_, std::move(message), local);
        }
    }

    host::Task<ConnectionReturnReason>
    waitForParticipantsLoaded(std::vector<NetworkPlayer> players) override {
        return waitForLoadedParticipants(participants_, std::move(players), [this] { return closed_; });
    }

    // Ends the session when this device is the last one in it, else leaves it.
    host::Task<void> disconnect() override {
        disconnectNow();
        co_return;
    }

    void willReceiveInGame(const std::shared_ptr<PlayerSlots<Game>>&,
                           const std::shared_ptr<TableAnchorSpatialMode>& anchor) override {
        tableAnchor_ = anchor;
    }
    void didFinishReceivingInGame(const std::shared_ptr<TableAnchorSpatialMode>& anchor) override {
        if (anchor)
            anchor->setIsSpatial(false);
    }

private:
    explicit ShareplayNetwork(std::shared_ptr<host::GroupSession> session) : session_(std::move(session)) {}

    void start() {
        std::weak_ptr<ShareplayNetwork> weak = this->weak_from_this();
        participantSubscription_ = session_->activeParticipantsPublisher().sink(
            [weak](const std::vector<host::SessionParticipant>& set) {
                if (auto self = weak.lock())
                    self->participantsChanged(set);
            });
        stateSubscription_ = session_->statePublisher().sink([weak](const host::GroupSessionState& state) {
            if (state != host::GroupSessionState::invalidated)
                return;
            if (auto self = weak.lock())
                self->disconnectNow();
        });
        auto messages = std::make_shared<host::AsyncStream<host::SessionMessage>>(session_->messages());
        messageTask_ = host::spawn([weak, messages]() -> host::Task<void> {
            while (auto message = co_await messages->next()) {
                auto self = weak.lock();
                if (!self)
                    co_return;
                self->received(std::move(*message));
            }
            if (auto self = weak.lock())
                self->closeStream();
        });
        session_->join();
    }

    void participantsChanged(const std::vector<host::SessionParticipant>& set) {
        std::vector<NetworkParticipant> list;
        std::string emojis;
        for (const auto& member : set) {
            list.push_back(participantFromSessionParticipant(member.id));
            emojis += (emojis.empty() ? "" : ", ") + list.back().emoji;
        }
        logMessage("updated participants: " + emojis, LogCategory::network);
        // The session lost under this device: everyone goes at once, so that nothing hears of
        // players leaving one by one first (they did not leave; this device can no longer see them).
        if (set.empty()) {
            participants_->participantsSubject.send(NetworkParticipantDatabase::List{});
            return;
        }
        const auto current = participants_->currentParticipants();
        auto contains = [](const std::vector<NetworkParticipant>& in, std::int64_t id) {
            for (const auto& p : in) {
                if (p.id == id)
                    return true;
            }
            return false;
        };
        std::vector<NetworkParticipant> added, removed;
        for (const auto& p : list) {
            if (!contains(current, p.id))
                added.push_back(p);
        }
        for (const auto& p : current) {
            if (!contains(list, p.id))
                removed.push_back(p);
        }
        for (const auto& p : added)
            participants_->addParticipant(p);
        for (const auto& p : removed)
            participants_->removeParticipant(p);
    }

    void received(host::SessionMessage message) {
        const auto sender = participantFromSessionParticipant(message.source.id);
        // A device that comes back into a session is sent the match as it stands now (see the
        // runner); what an earlier run of it was sent would only replay an old lobby and
        // start an old match again.
        if (message.sentBeforeJoining) {
            if (skippedEarlier_++ == 0)
                logMessage("left out the session's messages from before this device joined",
                           LogCategory::network);
            return;
        }
        try {
            const std::string_view text(reinterpret_cast<const char*>(message.payload.data()),
                                        message.payload.size());
            auto envelope = host::decodeJson<Envelope>(text);
            deliverMarkingLoaded(*participants_, *stream_, std::move(envelope), sender);
        } catch (const std::exception& error) {
            logMessage("message from " + participantLogText(sender) +
                           " could not be decoded: " + error.what(),
                       LogCategory::network);
        }
    }

    void closeStream() {
        closed_ = true;
        stream_->finish();
        participants_->participantsSubject.send(participants_->currentParticipantsAndLoaded());
    }

    // Every run leaves or ends again (a session already left or ended ignores it); the second
    // finds no subscriptions to cancel. The invalidation that leaving itself publishes, while
    // the state subscription still runs, is part of this run.
    void disconnectNow() {
        if (disconnecting_)
            return;
        disconnecting_ = true;
        disconnected_ = true;
        if (session_->activeParticipants().size() <= 1) {
            session_->end();
        } else {
            session_->leave();
        }
        participantSubscription_.cancel();
        stateSubscription_.cancel();
        disconnecting_ = false;
    }

    std::shared_ptr<host::GroupSession> session_;
    std::shared_ptr<NetworkParticipantDatabase> participants_ =
        std::make_shared<NetworkParticipantDatabase>();
    std::shared_ptr<Stream> stream_ = Stream::create();
    host::AnyCancellable participantSubscription_;
    host::AnyCancellable stateSubscription_;
    host::TaskHandle<void> messageTask_;
    std::weak_ptr<TableAnchorSpatialMode> tableAnchor_;
    bool closed_ = false;
    bool disconnected_ = false;
    bool disconnecting_ = false;
    std::size_t skippedEarlier_ = 0;
};

} // namespace platform
