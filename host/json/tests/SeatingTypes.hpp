/*
 * Builds a player slot out of nested enums, structs and variants, each with its coding declared
 * beside it. Data nests from PlayerSlotState through NetworkPlayer down to names, colours and icon
 * bytes, so coding one slot runs through every kind of declaration used here. The macros take C++
 * names as coded names, so renaming a member or case changes the stored form. Defaulted equality
 * at each level lets a decoded value be compared whole.
 */
#pragma once

// Small test-only copies of the player and seat types, to prove the coded forms end to end.
#include "host/json/Codable.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace seating {

// Keep the macro's list in step with the enumerators: a value it does not list has no name to be
// written under, and encoding it throws.
enum class PlayerColor { singlePlayerGray, yellow, green, red, blue, pink, purple, cyan, gray, noPlayer };
HOST_CODABLE_CASES(PlayerColor, singlePlayerGray, yellow, green, red, blue, pink, purple, cyan, gray,
                   noPlayer)

enum class AIColor { red, yellow, blue };
HOST_CODABLE_CASES(AIColor, red, yellow, blue)

struct PlayerName {
    struct defaultName {
        bool operator==(const defaultName&) const = default;
    };
    struct custom {
        std::string _0;
        bool operator==(const custom&) const = default;
    };
    // A variant starts in its first alternative, so a new PlayerName is defaultName.
    std::variant<defaultName, custom> value;
    bool operator==(const PlayerName&) const = default;
};
HOST_CODABLE(PlayerName::custom, _0)
HOST_CODABLE_VARIANT(PlayerName, value, defaultName, custom)

struct GameCenterIconData {
    // Absent data and present but empty data stay distinct.
    std::optional<host::Bytes> rawBitData;
    bool operator==(const GameCenterIconData&) const = default;
};
HOST_CODABLE(GameCenterIconData, rawBitData)

struct PlayerData {
    PlayerColor color = PlayerColor::noPlayer;
    PlayerName name;
    GameCenterIconData gameCenterIcon;
    bool operator==(const PlayerData&) const = default;
};
HOST_CODABLE(PlayerData, color, name, gameCenterIcon)

struct NetworkParticipant {
    std::int64_t id = 0;
    PlayerName displayName;
    std::string emoji;
    bool operator==(const NetworkParticipant&) const = default;
};
HOST_CODABLE(NetworkParticipant, id, displayName, emoji)

struct NetworkPlayer {
    NetworkParticipant networkParticipant;
    PlayerData playerData;
    bool operator==(const NetworkPlayer&) const = default;
};
HOST_CODABLE(NetworkPlayer, networkParticipant, playerData)

enum class EmberwickAIConfiguration { easy, medium, hard };
HOST_CODABLE_CASES(EmberwickAIConfiguration, easy, medium, hard)

struct PlayerSlotState {
    struct empty {
        bool operator==(const empty&) const = default;
    };
    struct ai {
        EmberwickAIConfiguration configuration = EmberwickAIConfiguration::easy;
        AIColor color = AIColor::red;
        bool operator==(const ai&) const = default;
    };
    struct player {
        // The member shares its struct's name, which C++ allows only while the struct declares no
        // constructor. It also hides the type name, so the comparison below has to say `struct
        // player`.
        NetworkPlayer player;
        bool operator==(const struct player&) const = default;
    };
    // With empty listed first, a default-constructed slot is an empty one.
    std::variant<empty, ai, player> value;
    bool operator==(const PlayerSlotState&) const = default;
};
HOST_CODABLE(PlayerSlotState::ai, configuration, color)
HOST_CODABLE(PlayerSlotState::player, player)
HOST_CODABLE_VARIANT(PlayerSlotState, value, empty, ai, player)

} // namespace seating
