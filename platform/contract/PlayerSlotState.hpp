#pragma once

#include "host/json/CaseCoding.hpp"
#include "platform/contract/PlayerCoding.hpp"
#include "platform/contract/PlayerColor.hpp"
#include "platform/contract/PlayerData.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

// Who sits in one seat of a game's table: nobody, a bot of the game's difficulty
// type, or a person. A list of these in seat order is a seating.
template <typename Game> struct PlayerSlotState {
    using AiConfigurationType = typename Game::AiConfigurationType;

    struct Empty {
        friend bool operator==(const Empty&, const Empty&) = default;
    };
    struct Ai {
        AiConfigurationType configuration;
        AIColor color;
        friend bool operator==(const Ai&, const Ai&) = default;
    };
    struct Player {
        NetworkPlayer player;
        friend bool operator==(const Player&, const Player&) = default;
    };

    std::variant<Empty, Ai, Player> value;

    static PlayerSlotState empty() { return {Empty{}}; }
    static PlayerSlotState ai(AiConfigurationType configuration, AIColor color) {
        return {Ai{std::move(configuration), color}};
    }
    static PlayerSlotState player(NetworkPlayer player) { return {Player{std::move(player)}}; }

    // The seat of the person using the device in a single-player game.
    static PlayerSlotState localSingleplayer() {
        NetworkParticipant participant{0, PlayerName::defaultName(), firstParticipantEmoji};
        return player(
            NetworkPlayer{participant, PlayerData{PlayerColor::singlePlayerGray, PlayerName::defaultName(),
                                                  GameCenterIconData{}}});
    }

    bool isEmpty() const { return std::holds_alternative<Empty>(value); }
    bool isAi() const { return std::holds_alternative<Ai>(value); }
    bool isPlayer() const { return std::holds_alternative<Player>(value); }

    std::optional<AIColor> aiColor() const {
        if (auto a = std::get_if<Ai>(&value))
            return a->color;
        return std::nullopt;
    }
    std::optional<AiConfigurationType> aiConfiguration() const {
        if (auto a = std::get_if<Ai>(&value))
            return a->configuration;
        return std::nullopt;
    }
    std::optional<NetworkPlayer> player() const {
        if (auto p = std::get_if<Player>(&value))
            return p->player;
        return std::nullopt;
    }

    // For log lines: ".empty", ".ai(easy, red)", ".player(<emoji>)".
    std::string description() const {
        if (isEmpty())
            return ".empty";
        if (auto a = std::get_if<Ai>(&value)) {
            return ".ai(" + a->configuration.identifier() + ", " + std::string(caseName(a->color)) + ")";
        }
        return ".player(" + std::get<Player>(value).player.networkParticipant.emoji + ")";
    }

    // A short text of the seat: the person's colour, "AI #" and the difficulty, or "?".
    std::string seatLabel() const {
        if (isEmpty())
            return "?";
        if (auto a = std::get_if<Ai>(&value))
            return "AI #" + a->configuration.identifier();
        return localizedName(std::get<Player>(value).player.playerData.color).description();
    }

    friend bool operator==(const PlayerSlotState&, const PlayerSlotState&) = default;
};

// {"empty": {}}, {"ai": {"configuration": ..., "color": ...}} or {"player": {"player": ...}}.
template <typename Game> void encodeCoded(host::Encoder& encoder, const PlayerSlotState<Game>& state) {
    using State = PlayerSlotState<Game>;
    if (state.isEmpty()) {
        host::encodeCaseKey(encoder, "empty").keyed();
    } else if (auto a = std::get_if<typename State::Ai>(&state.value)) {
        auto payload = host::encodeCaseKey(encoder, "ai").keyed();
        payload.encode("configuration", a->configuration);
        payload.encode("color", a->color);
    } else {
        host::encodeCaseKey(encoder, "player")
            .keyed()
            .encode("player", std::get<typename State::Player>(state.value).player);
    }
}

template <typename Game> void decodeCoded(const host::Decoder& decoder, PlayerSlotState<Game>& state) {
    using State = PlayerSlotState<Game>;
    static constexpr std::array<std::string_view, 3> cases = {"empty", "ai", "player"};
    const std::size_t index = host::decodeCaseIndex(decoder, cases, "PlayerSlotState");
    auto payload = host::caseDecoder(decoder, cases[index]).keyed();
    if (index == 0) {
        state = State::empty();
    } else if (index == 1) {
        auto configuration = payload.template decode<typename State::AiConfigurationType>("configuration");
        state = State::ai(std::move(configuration), payload.template decode<AIColor>("color"));
    } else {
        state = State::player(payload.template decode<NetworkPlayer>("player"));
    }
}

// Counting and filtering helpers over single seats.
template <typename Game> bool isPlayerState(const PlayerSlotState<Game>& state) {
    return state.isPlayer();
}
template <typename Game> bool isAiState(const PlayerSlotState<Game>& state) {
    return state.isAi();
}

// Whether it is a seat's turn. Any number of seats may hold the turn at once.
enum class TurnState { activeTurn, notActiveTurn };

// The difficulty words used in statistics rows.
enum class DifficultyDescription { easy, medium, hard, human, none };

std::string_view rawValue(DifficultyDescription description);
// Exact match only ("Easy" gives nothing).
std::optional<DifficultyDescription> difficultyDescriptionFromRawValue(std::string_view text);

} // namespace platform
