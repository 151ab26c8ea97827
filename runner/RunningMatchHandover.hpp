#pragma once

#include "host/async/Task.hpp"
#include "platform/contract/LobbyMessage.hpp"
#include "platform/contract/Network.hpp"
#include "platform/contract/NetworkMessage.hpp"
#include "platform/contract/ParticipantIdentity.hpp"
#include "platform/contract/PlayerSlots.hpp"
#include "platform/foundation/Logging.hpp"

#include <functional>
#include <memory>
#include <set>
#include <vector>

namespace runner {

// Hands a running match to one of its devices that comes back into the session (it quit,
// crashed or lost its network, and joined again with the same code, as the same participant).
// Back in the lobby, that device asks to join; the device that answers sends it the match as
// it stands now, as a resumed start: the arbitrator answers, and when the arbitrator itself
// comes back, the first seated player present answers in its place. A device asking before
// this one lists it gets its answer once it is listed; one that comes back without asking this
// device (its lobby did not list this device yet) gets the match when this device sees it
// return, and a returning arbitrator offers the match to everyone of it who is present. A
// device already in the match ignores a start it is sent. Main loop only.
template <typename Game> class RunningMatchHandover {
public:
    using Message = platform::LobbyMessage<Game>;
    using Envelope = platform::NetworkMessage<Game>;

    struct Match {
        std::shared_ptr<platform::Network<Game>> network;
        typename Game::ConfigurationType configuration;
        platform::NetworkParticipant arbitrator;
        std::vector<platform::NetworkPlayer> spectators;
        std::shared_ptr<platform::PlayerSlots<Game>> seats;
        // The match as it stands now.
        std::function<typename Game::GameCreationDataType()> state;
    };

    explicit RunningMatchHandover(Match match) : match_(std::move(match)), seating_(match_.seats->states()) {}

    // A lobby message that reached the running match: only a request to join is answered.
    host::Task<void> lobbyMessage(const Message& message, const platform::NetworkParticipant& sender) {
        if (!std::holds_alternative<typename Message::RequestJoinLobby>(message.value))
            co_return;
        if (!answers(sender))
            co_return;
        if (!isPresent(sender)) {
            waiting_.insert(sender.id);
            co_return;
        }
        co_await handOver(sender);
    }

    // Newly listed participants: those of the match come back into it, asked or not.
    host::Task<void> participantsJoined(std::vector<platform::NetworkParticipant> joined) {
        for (const auto& participant : joined) {
            waiting_.erase(participant.id);
            if (answers(participant))
                co_await handOver(participant);
        }
    }

    // This device took the match back as its arbitrator: devices of the match that came back
    // while it was away asked nobody who could answer, so each present one is offered it.
    host::Task<void> offerToThoseWhoCameBack() {
        const auto local = match_.network->localParticipant();
        if (local.id != match_.arbitrator.id)
            co_return;
        for (const auto& participant : match_.network->participants()->currentParticipants()) {
            if (answers(participant))
                co_await handOver(participant);
        }
    }

    // Whether this device is the one to answer `requester`: a device of the match, not this one.
    bool answers(const platform::NetworkParticipant& requester) const {
        const auto local = match_.network->localParticipant();
        if (requester.id == local.id || !isMember(requester))
            return false;
        if (local.id == match_.arbitrator.id)
            return true;
        if (requester.id != match_.arbitrator.id)
            return false;
        for (const auto& seat : seating_) {
            auto player = seat.player();
            if (!player || player->networkParticipant.id == match_.arbitrator.id ||
                !isPresent(player->networkParticipant))
                continue;
            return player->networkParticipant.id == local.id;
        }
        return false;
    }

    // Whether a device present now could hand the match back to this one, were it to leave
    // and come back.
    bool canHandBack() const {
        const auto local = match_.network->localParticipant();
        if (!isMember(local))
            return false;
        if (local.id != match_.arbitrator.id)
            return isPresent(match_.arbitrator);
        for (const auto& seat : seating_) {
            auto player = seat.player();
            if (player && player->networkParticipant.id != local.id && isPresent(player->networkParticipant))
                return true;
        }
        return false;
    }

private:
    host::Task<void> handOver(platform::NetworkParticipant requester) {
        auto network = match_.network;
        auto envelope = resumedStart();
        platform::logMessage("handing the running match to " + platform::participantLogText(requester) +
                                 ", who came back",
                             platform::LogCategory::network);
        std::vector<platform::NetworkParticipant> to(1, requester);
        co_await network->send(std::move(envelope), std::move(to));
    }

    // Built outside the coroutine: the compiler mishandles aggregate temporaries inside one.
    Envelope resumedStart() const {
        typename Message::StartGame start{
            match_.configuration, match_.state(), match_.arbitrator, seating_, match_.spectators, true};
        return Envelope::lobby(Message{std::move(start)});
    }

    bool isMember(const platform::NetworkParticipant& participant) const {
        for (const auto& seat : seating_) {
            if (auto player = seat.player(); player && player->networkParticipant.id == participant.id)
                return true;
        }
        for (const auto& spectator : match_.spectators) {
            if (spectator.networkParticipant.id == participant.id)
                return true;
        }
        return false;
    }

    bool isPresent(const platform::NetworkParticipant& participant) const {
        for (const auto& present : match_.network->participants()->currentParticipants()) {
            if (present.id == participant.id)
                return true;
        }
        return false;
    }

    Match match_;
    // Who plays the match, seat by seat, as it began: the table empties the seat of a player
    // who is away, who still belongs to the match and gets that seat back.
    std::vector<platform::PlayerSlotState<Game>> seating_;
    std::set<std::int64_t> waiting_;
};

} // namespace runner
