/*
 * Carries what the devices in a lobby tell each other: settings, seating, join requests, the start
 * of a match and the end of loading. A message holds one kind at a time and is written as a case
 * key around a keyed payload. The encoder chooses the key by the alternative held, the decoder
 * chooses the alternative by the key's position in its list, so key strings and field names must
 * agree on both sides. The seating has its own pair of coding functions, used when an update
 * carries one.
 */
#pragma once

#include "host/json/CaseCoding.hpp"
#include "platform/contract/PlayerSlotState.hpp"
#include "platform/contract/NetworkPlayerSet.hpp"

#include <cstdint>
#include <variant>
#include <vector>

namespace platform {

// The seating a lobby agrees on: the seats in order and the players present but not seated.
template <typename Game> struct LobbySeatingData {
    std::vector<PlayerSlotState<Game>> slots;
    NetworkPlayerSet unseated;

    // The seated players in seat order, then the unseated ones.
    std::vector<NetworkPlayer> allPlayers() const {
        // Skips a seat whose player() gives nothing: with seats A, empty, B and with C unseated,
        // the result is A, B, C. Nothing is deduplicated, so a player both seated and unseated
        // would appear twice.
        std::vector<NetworkPlayer> result;
        for (const auto& slot : slots) {
            if (auto player = slot.player())
                result.push_back(*player);
        }
        result.insert(result.end(), unseated.begin(), unseated.end());
        return result;
    }

    // Seat order counts: the same players in swapped seats make an unequal seating.
    friend bool operator==(const LobbySeatingData&, const LobbySeatingData&) = default;
};

template <typename Game> void encodeCoded(host::Encoder& encoder, const LobbySeatingData<Game>& seating) {
    auto container = encoder.keyed();
    container.encode("slots", seating.slots);
    container.encode("unseated", seating.unseated);
}

template <typename Game> void decodeCoded(const host::Decoder& decoder, LobbySeatingData<Game>& seating) {
    auto container = decoder.keyed();
    seating.slots = container.template decode<std::vector<PlayerSlotState<Game>>>("slots");
    seating.unseated = container.template decode<NetworkPlayerSet>("unseated");
}

// The messages devices exchange in a lobby.
template <typename Game> struct LobbyMessage {
    using Configuration = typename Game::ConfigurationType;
    using CreationData = typename Game::GameCreationDataType;

    struct StartGame {
        Configuration config;
        CreationData state;
        NetworkParticipant arbitrator;
        std::vector<PlayerSlotState<Game>> initialPlayerSlots;
        std::vector<NetworkPlayer> spectators;
        // A match already running, sent to a device that comes back into it: it enters at
        // the state given, without waiting for the others to load.
        bool resumed = false;
    };
    struct UpdateConfig {
        Configuration config;
        // Travels with the tiebreaker exactly as set; the coding functions below neither compare
        // nor change the two.
        std::int64_t generation = 0;
        std::int64_t tiebreaker = 0;
    };
    struct UpdateSeating {
        LobbySeatingData<Game> seating;
        std::int64_t generation = 0;
        std::int64_t tiebreaker = 0;
    };
    struct RequestJoinLobby {
        PlayerData playerData;
    };
    struct FinishedLoading {};

    // StartGame comes first, so a default-made message holds it, and isFinishedLoading() is false
    // until another value is assigned.
    std::variant<StartGame, UpdateConfig, UpdateSeating, RequestJoinLobby, FinishedLoading> value;

    static LobbyMessage finishedLoading() { return {FinishedLoading{}}; }
    bool isFinishedLoading() const { return std::holds_alternative<FinishedLoading>(value); }
};

template <typename Game> void encodeCoded(host::Encoder& encoder, const LobbyMessage<Game>& message) {
    using M = LobbyMessage<Game>;
    if (auto s = std::get_if<typename M::StartGame>(&message.value)) {
        auto payload = host::encodeCaseKey(encoder, "startGame").keyed();
        payload.encode("config", s->config);
        payload.encode("state", s->state);
        payload.encode("arbitrator", s->arbitrator);
        payload.encode("initialPlayerSlots", s->initialPlayerSlots);
        payload.encode("spectators", s->spectators);
        // Written only when true, so an ordinary start has no such key; the decoder reads a
        // missing key as false.
        if (s->resumed)
            payload.encode("resumed", true);
    } else if (auto c = std::get_if<typename M::UpdateConfig>(&message.value)) {
        auto payload = host::encodeCaseKey(encoder, "updateConfig").keyed();
        payload.encode("config", c->config);
        payload.encode("generation", c->generation);
        payload.encode("tiebreaker", c->tiebreaker);
    } else if (auto u = std::get_if<typename M::UpdateSeating>(&message.value)) {
        auto payload = host::encodeCaseKey(encoder, "updateSeating").keyed();
        payload.encode("seating", u->seating);
        payload.encode("generation", u->generation);
        payload.encode("tiebreaker", u->tiebreaker);
    } else if (auto r = std::get_if<typename M::RequestJoinLobby>(&message.value)) {
        host::encodeCaseKey(encoder, "requestJoinLobby").keyed().encode("playerData", r->playerData);
    } else {
        // Takes whatever the branches above did not, which is FinishedLoading alone. A new
        // alternative needs a branch of its own before this one, or it would be sent as
        // finishedLoading. The payload is opened but left empty.
        host::encodeCaseKey(encoder, "finishedLoading").keyed();
    }
}

template <typename Game> void decodeCoded(const host::Decoder& decoder, LobbyMessage<Game>& message) {
    using M = LobbyMessage<Game>;
    // Positions in this list are the switch labels below: startGame is 0, requestJoinLobby is 3,
    // and finishedLoading at 4 falls to the default. Moving a name without its label would read
    // one kind's payload as another's.
    static constexpr std::array<std::string_view, 5> cases = {"startGame", "updateConfig", "updateSeating",
                                                              "requestJoinLobby", "finishedLoading"};
    const std::size_t index = host::decodeCaseIndex(decoder, cases, "LobbyMessage");
    // Opened for every kind before the switch, so finishedLoading needs a keyed payload too, which
    // is why the encoder opens one for it.
    const auto payload = host::caseDecoder(decoder, cases[index]).keyed();
    switch (index) {
    case 0: {
        // The fields go into locals and the message is assigned last, so it keeps its former value
        // until the whole payload has been read.
        auto config = payload.template decode<typename M::Configuration>("config");
        auto state = payload.template decode<typename M::CreationData>("state");
        auto arbitrator = payload.template decode<NetworkParticipant>("arbitrator");
        auto slots = payload.template decode<std::vector<PlayerSlotState<Game>>>("initialPlayerSlots");
        auto spectators = payload.template decode<std::vector<NetworkPlayer>>("spectators");
        const bool resumed = payload.template decodeIfPresent<bool>("resumed").value_or(false);
        message = M{typename M::StartGame{std::move(config), std::move(state), std::move(arbitrator),
                                          std::move(slots), std::move(spectators), resumed}};
        break;
    }
    case 1: {
        auto config = payload.template decode<typename M::Configuration>("config");
        auto generation = payload.template decode<std::int64_t>("generation");
        // The tiebreaker is read while the new value is being built, still ahead of the
        // assignment.
        message = M{typename M::UpdateConfig{std::move(config), generation,
                                             payload.template decode<std::int64_t>("tiebreaker")}};
        break;
    }
    case 2: {
        auto seating = payload.template decode<LobbySeatingData<Game>>("seating");
        auto generation = payload.template decode<std::int64_t>("generation");
        message = M{typename M::UpdateSeating{std::move(seating), generation,
                                              payload.template decode<std::int64_t>("tiebreaker")}};
        break;
    }
    case 3:
        message = M{typename M::RequestJoinLobby{payload.template decode<PlayerData>("playerData")}};
        break;
    default:
        message = M::finishedLoading();
        break;
    }
}

} // namespace platform
