#pragma once

#include "platform/contract/PlayerColor.hpp"
#include "platform/contract/PlayerData.hpp"
#include "platform/contract/PlayerIcon.hpp"
#include "platform/contract/QFString.hpp"

#include <functional>
#include <string>
#include <variant>

namespace platform {

// What this device shows of one seat: the local player, a remote player, a bot or nobody.
// Equal when case and every payload field are equal, so a player whose colour, name or
// photo changes is a different occupant.
struct PlayerSlotOccupant {
    struct LocalPlayer {
        PlayerData playerData;
        friend bool operator==(const LocalPlayer&, const LocalPlayer&) = default;
    };
    struct RemotePlayer {
        PlayerData playerData;
        friend bool operator==(const RemotePlayer&, const RemotePlayer&) = default;
    };
    struct Ai {
        AIColor color;
        friend bool operator==(const Ai&, const Ai&) = default;
    };
    struct None {
        friend bool operator==(const None&, const None&) = default;
    };

    std::variant<LocalPlayer, RemotePlayer, Ai, None> value;

    static PlayerSlotOccupant localPlayer(PlayerData data) { return {LocalPlayer{std::move(data)}}; }
    static PlayerSlotOccupant remotePlayer(PlayerData data) { return {RemotePlayer{std::move(data)}}; }
    static PlayerSlotOccupant ai(AIColor color) { return {Ai{color}}; }
    static PlayerSlotOccupant none() { return {None{}}; }

    // "localPlayer_<colour>", "remotePlayer_<colour>", "AI/<3|1|4>" or "none".
    std::string id() const;
    // A custom name cut to its first 15 characters, else a localized key by case and colour.
    QFString displayName() const;
    // Where the occupant's picture comes from.
    PlayerIconSource icon() const;

    friend bool operator==(const PlayerSlotOccupant&, const PlayerSlotOccupant&) = default;
};

std::size_t hashValue(const PlayerSlotOccupant& occupant);

} // namespace platform

template <> struct std::hash<platform::PlayerSlotOccupant> {
    std::size_t operator()(const platform::PlayerSlotOccupant& o) const noexcept {
        return platform::hashValue(o);
    }
};
