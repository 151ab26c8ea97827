#pragma once

#include "host/random/SecureRandom.hpp"
#include "platform/foundation/Logging.hpp"
#include "platform/network/ConflictFreeReplicationData.hpp"
#include "platform/contract/Network.hpp"
#include "platform/network/LobbyReceiveLoop.hpp"
#include "platform/contract/ParticipantIdentity.hpp"

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace platform {

// The replicated state of one lobby: the configuration and the seating, each in a
// last-writer-wins register, and the start of the game. Every local change is sent to every
// other participant; every received version is merged, so all devices end with the same
// values whatever order the messages arrive in. What a peer sends is checked first: seatings
// only with current participants, each at most once, and a seat count the game allows; a start
// only from the participant it names as arbitrator, and only once. Main loop only.
template <typename Game>
class LobbyReplication : public std::enable_shared_from_this<LobbyReplication<Game>> {
public:
    using Configuration = typename Game::ConfigurationType;
    using CreationData = typename Game::GameCreationDataType;
    using Seating = LobbySeatingData<Game>;
    using Message = LobbyMessage<Game>;
    using Envelope = NetworkMessage<Game>;
    using StartGame = typename Message::StartGame;

    static std::shared_ptr<LobbyReplication> create(std::shared_ptr<Network<Game>> network,
                                                    Configuration configuration, Seating seating,
                                                    PlayerData localPlayer) {
        return std::shared_ptr<LobbyReplication>(new LobbyReplication(
            std::move(network), std::move(configuration), std::move(seating), std::move(localPlayer)));
    }

    const ConflictFreeReplicationData<Configuration>& configuration() const { return configuration_; }
    const ConflictFreeReplicationData<Seating>& seating() const { return seating_; }
    const std::optional<StartGame>& startedGame() const { return startedGame_; }
    // Called once, with the accepted start message.
    std::function<void(const StartGame&)> onStartGame;

    host::Task<void> changeConfiguration(Configuration configuration) {
        const auto version = configuration_.update(std::move(configuration));
        auto message = Envelope::lobby(
            Message{typename Message::UpdateConfig{version.element, version.generation, version.tiebreaker}});
        co_await network_->send(std::move(message), others());
    }

    // Sent to every other participant; `includingLocal` sends it to this device's own loop too
    // (the seating that frees the places of players who left).
    host::Task<void> changeSeating(Seating seating, bool includingLocal = false) {
        const auto version = seating_.update(std::move(seating));
        if (!includingLocal) {
            co_await sendSeating(version.element, version.generation, version.tiebreaker);
            co_return;
        }
        auto message = Envelope::lobby(Message{
            typename Message::UpdateSeating{version.element, version.generation, version.tiebreaker}});
        co_await network_->send(std::move(message), network_->participants()->currentParticipants());
    }

    // Asks the others to seat this device's player among the unseated.
    host::Task<void> requestToJoin() {
        auto message = Envelope::lobby(Message{typename Message::RequestJoinLobby{localPlayer_}});
        co_await network_->send(std::move(message), others());
    }

    // Starts the game for everyone, this device included, with this device arbitrating.
    host::Task<void> startGame(CreationData state) {
        const auto& seating = seating_.element();
        std::vector<NetworkPlayer> spectators(seating.unseated.begin(), seating.unseated.end());
        auto message = Envelope::lobby(
            Message{StartGame{configuration_.element(), std::move(state), network_->localParticipant(),
                              seating.slots, std::move(spectators), false}});
        co_await network_->send(std::move(message), network_->participants()->currentParticipants());
    }

    // The lobby loop's handler; holds the lobby weakly.
    LobbyMessageHandler<Game> handler() {
        std::weak_ptr<LobbyReplication> weak = this->shared_from_this();
        return [weak](Message message, NetworkParticipant sender) -> host::Task<void> {
            if (auto self = weak.lock())
                co_await self->handle(std::move(message), std::move(sender));
        };
    }

    host::Task<void> handle(Message message, NetworkParticipant sender) {
        if (!isParticipant(sender)) {
            log("refused lobby message from " + participantLogText(sender) +
                " since it is not a participant");
            co_return;
        }
        if (auto config = std::get_if<typename Message::UpdateConfig>(&message.value)) {
            configuration_.merge(config->config, config->generation, config->tiebreaker);
        } else if (auto update = std::get_if<typename Message::UpdateSeating>(&message.value)) {
            if (!isValidSeating(update->seating.slots, update->seating.unseated.data)) {
                log("refused seating from " + participantLogText(sender));
                co_return;
            }
            const auto local = network_->localParticipant();
            const auto before = playerOf(seating_.element(), local);
            if (seating_.merge(update->seating, update->generation, update->tiebreaker) &&
                !playerOf(seating_.element(), local)) {
                if (before) {
                    co_await rejoin(before->playerData);
                } else {
                    co_await requestToJoin();
                }
            }
        } else if (auto join = std::get_if<typename Message::RequestJoinLobby>(&message.value)) {
            co_await seatRequester(sender, join->playerData);
        } else if (auto start = std::get_if<StartGame>(&message.value)) {
            acceptStart(*start, sender);
        }
    }

private:
    LobbyReplication(std::shared_ptr<Network<Game>> network, Configuration configuration, Seating seating,
                     PlayerData localPlayer)
        : network_(std::move(network)), configuration_(std::move(configuration)),
          seating_(std::move(seating)), localPlayer_(std::move(localPlayer)) {}

    static void log(const std::string& message) { logMessage(message, LogCategory::lobby); }

    std::vector<NetworkParticipant> others() const {
        auto list = network_->participants()->currentParticipants();
        const auto local = network_->localParticipant().id;
        std::erase_if(list, [local](const NetworkParticipant& p) { return p.id == local; });
        return list;
    }

    bool isParticipant(const NetworkParticipant& participant) const {
        for (const auto& p : network_->participants()->currentParticipants()) {
            if (p.id == participant.id)
                return true;
        }
        return false;
    }

    static std::optional<NetworkPlayer> playerOf(const Seating& seating,
                                                 const NetworkParticipant& participant) {
        for (const auto& p : seating.allPlayers()) {
            if (p.networkParticipant.id == participant.id)
                return p;
        }
        return std::nullopt;
    }

    // A seating from a peer that had not heard of this device yet (or seated another player
    // in its place) left it out. This device puts itself back among the unseated at once,
    // keeping its colour while nobody else has it, and tells everyone: until then it would
    // not be in its own lobby, and a seat it chose meanwhile would be lost.
    host::Task<void> rejoin(PlayerData data) {
        Seating seating = seating_.element();
        const auto others = seating.allPlayers();
        if (std::any_of(others.begin(), others.end(),
                        [&](const NetworkPlayer& p) { return p.playerData.color == data.color; }))
            data.color = freeColor(seating, data.color);
        seating.unseated.insert(NetworkPlayer{network_->localParticipant(), std::move(data)});
        const auto version = seating_.update(std::move(seating));
        co_await sendSeating(version.element, version.generation, version.tiebreaker);
    }

    // A seat count the game allows, and every player a current participant, once.
    bool isValidSeating(const std::vector<PlayerSlotState<Game>>& slots,
                        const std::vector<NetworkPlayer>& unseated) const {
        if (!Game::metaData().playerSlotCountRange.contains(static_cast<std::int64_t>(slots.size())))
            return false;
        std::set<std::int64_t> seen;
        auto admit = [&](const NetworkPlayer& player) {
            return isParticipant(player.networkParticipant) &&
                   seen.insert(player.networkParticipant.id).second;
        };
        for (const auto& slot : slots) {
            if (auto player = slot.player(); player && !admit(*player))
                return false;
        }
        for (const auto& player : unseated) {
            if (!admit(player))
                return false;
        }
        return true;
    }

    // Seats a newcomer among the unseated with a colour nobody has, and tells everyone; then
    // tells the newcomer the configuration. What the newcomer sent about itself is bounded
    // first: its name, its photo and its colour.
    host::Task<void> seatRequester(const NetworkParticipant& sender, PlayerData data) {
        if (data.name.customName) {
            data.name.customName =
                firstCharacters(*data.name.customName, static_cast<int>(maxNameCharacters));
            // Characters built of endless combining marks would still be long: no name then.
            if (data.name.customName->size() > maxNameBytes)
                data.name = PlayerName::defaultName();
        }
        if (data.gameCenterIcon.rawBitData && data.gameCenterIcon.rawBitData->size() > maxIconBytes) {
            log("dropped the photo of " + participantLogText(sender) + " since it is too large");
            data.gameCenterIcon.rawBitData.reset();
        }
        if (!isLobbyColor(data.color))
            data.color = lobbyColors.front();
        Seating seating = seating_.element();
        bool seated = false;
        for (const auto& slot : seating.slots) {
            if (auto player = slot.player(); player && player->networkParticipant.id == sender.id)
                seated = true;
        }
        if (!seated) {
            data.color = freeColor(seating, data.color);
            seating.unseated.insert(NetworkPlayer{sender, data});
        }
        const auto version = seating_.update(std::move(seating));
        co_await sendSeating(version.element, version.generation, version.tiebreaker);
        // The newcomer starts from the game's defaults: it gets the configuration as it stands,
        // at the generation it has, so that it wins nowhere it should not.
        auto config = Envelope::lobby(Message{typename Message::UpdateConfig{
            configuration_.element(), configuration_.generation(), configuration_.tiebreaker()}});
        // Named rather than made inside the awaited call: the compiler mishandles such temporaries.
        std::vector<NetworkParticipant> newcomer(1, sender);
        co_await network_->send(std::move(config), std::move(newcomer));
    }

    host::Task<void> sendSeating(const Seating& seating, std::int64_t generation, std::int64_t tiebreaker) {
        auto message =
            Envelope::lobby(Message{typename Message::UpdateSeating{seating, generation, tiebreaker}});
        co_await network_->send(std::move(message), others());
    }

    static constexpr std::size_t maxNameCharacters = 40;
    static constexpr std::size_t maxNameBytes = 160;
    static constexpr std::size_t maxIconBytes = 512 * 1024;
    static constexpr std::array<PlayerColor, 8> lobbyColors = {
        PlayerColor::yellow, PlayerColor::green,  PlayerColor::red,  PlayerColor::blue,
        PlayerColor::pink,   PlayerColor::purple, PlayerColor::cyan, PlayerColor::gray};

    static bool isLobbyColor(PlayerColor color) {
        return std::find(lobbyColors.begin(), lobbyColors.end(), color) != lobbyColors.end();
    }

    static PlayerColor freeColor(const Seating& seating, PlayerColor requested) {
        std::vector<PlayerColor> free;
        for (auto color : lobbyColors) {
            bool used = false;
            for (const auto& p : seating.allPlayers())
                used = used || p.playerData.color == color;
            if (!used)
                free.push_back(color);
        }
        if (free.empty())
            return requested;
        return free[static_cast<std::size_t>(host::secureRandomUInt64() % free.size())];
    }

    void acceptStart(const StartGame& start, const NetworkParticipant& sender) {
        if (startedGame_) {
            log("refused start from " + participantLogText(sender) + " since the game has started");
            return;
        }
        if (start.resumed)
            return acceptResume(start, sender);
        if (start.arbitrator.id != sender.id) {
            log("refused start from " + participantLogText(sender) + " since it names another arbitrator");
            return;
        }
        if (!isParticipant(start.arbitrator) || !isValidSeating(start.initialPlayerSlots, start.spectators)) {
            log("refused start from " + participantLogText(sender) + " since its seats are not valid");
            return;
        }
        std::int64_t bots = 0;
        for (const auto& slot : start.initialPlayerSlots)
            bots += slot.isAi() ? 1 : 0;
        if (bots > Game::metaData().maxNumberOfAis) {
            log("refused start from " + participantLogText(sender) +
                " since it seats more bots than the game allows");
            return;
        }
        startedGame_ = start;
        if (onStartGame)
            onStartGame(start);
    }

    // A running match this device comes back into. It comes from the match's arbitrator or,
    // when this device is the arbitrator coming back, from a player seated in it. Players
    // away from the session may keep their seats; this device must be one of the match's.
    void acceptResume(const StartGame& start, const NetworkParticipant& sender) {
        const auto local = network_->localParticipant();
        bool senderSeated = false, localInMatch = false;
        std::set<std::int64_t> seen;
        bool unique = true;
        std::int64_t bots = 0;
        auto count = [&](const NetworkPlayer& player) {
            unique = unique && seen.insert(player.networkParticipant.id).second;
            localInMatch = localInMatch || player.networkParticipant.id == local.id;
        };
        for (const auto& slot : start.initialPlayerSlots) {
            bots += slot.isAi() ? 1 : 0;
            if (auto player = slot.player()) {
                count(*player);
                senderSeated = senderSeated || player->networkParticipant.id == sender.id;
            }
        }
        for (const auto& spectator : start.spectators)
            count(spectator);
        const bool fromArbitrator = start.arbitrator.id == sender.id;
        const bool forReturningArbitrator = start.arbitrator.id == local.id && senderSeated;
        if (!fromArbitrator && !forReturningArbitrator) {
            log("refused the running match from " + participantLogText(sender) +
                " since it does not arbitrate it");
            return;
        }
        if (!localInMatch || !unique || bots > Game::metaData().maxNumberOfAis ||
            !Game::metaData().playerSlotCountRange.contains(
                static_cast<std::int64_t>(start.initialPlayerSlots.size()))) {
            log("refused the running match from " + participantLogText(sender) +
                " since its seats are not valid for this device");
            return;
        }
        startedGame_ = start;
        if (onStartGame)
            onStartGame(start);
    }

    std::shared_ptr<Network<Game>> network_;
    ConflictFreeReplicationData<Configuration> configuration_;
    ConflictFreeReplicationData<Seating> seating_;
    PlayerData localPlayer_;
    std::optional<StartGame> startedGame_;
};

} // namespace platform
