#pragma once

#include "platform/contract/NetworkParticipant.hpp"
#include "platform/contract/PlayerColor.hpp"
#include "platform/contract/PlayerName.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace platform {

using ByteBuffer = std::vector<std::uint8_t>;

// A person's photo from the game service, as JPEG bytes, or nothing.
struct GameCenterIconData {
    std::optional<ByteBuffer> rawBitData;

    static const GameCenterIconData& empty() {
        static const GameCenterIconData value{};
        return value;
    }
    friend bool operator==(const GameCenterIconData&, const GameCenterIconData&) = default;
};

// How a person is shown. Its identity is its colour.
struct PlayerData {
    PlayerColor color = PlayerColor::singlePlayerGray;
    PlayerName name;
    GameCenterIconData gameCenterIcon;

    PlayerColor id() const { return color; }
    friend bool operator==(const PlayerData&, const PlayerData&) = default;
};

// A person taking part in a match or a lobby.
struct NetworkPlayer {
    NetworkParticipant networkParticipant;
    PlayerData playerData;

    friend bool operator==(const NetworkPlayer&, const NetworkPlayer&) = default;
};

// The local participant and everyone in the session; only holds its fields.
class Participants {
public:
    NetworkParticipant localParticipant;
    std::set<NetworkParticipant> participants;
};

enum class PlayerType { localPlayer, remotePlayer };

std::size_t hashValue(const PlayerName& name);
std::size_t hashValue(const GameCenterIconData& icon);
std::size_t hashValue(const PlayerData& data);
std::size_t hashValue(const NetworkPlayer& player);

} // namespace platform

template <> struct std::hash<platform::PlayerData> {
    std::size_t operator()(const platform::PlayerData& d) const noexcept { return platform::hashValue(d); }
};
template <> struct std::hash<platform::NetworkPlayer> {
    std::size_t operator()(const platform::NetworkPlayer& p) const noexcept { return platform::hashValue(p); }
};
