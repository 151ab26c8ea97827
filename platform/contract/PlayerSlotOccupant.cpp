#include "platform/contract/PlayerSlotOccupant.hpp"

#include "host/text/TextTransforms.hpp"

#include <algorithm>
#include <memory>

namespace platform {

namespace {

const char* localKey(PlayerColor c) {
    switch (c) {
    case PlayerColor::singlePlayerGray:
        return "Nametag.You";
    case PlayerColor::yellow:
        return "Multiplayer.Color.YellowYou";
    case PlayerColor::green:
        return "Multiplayer.Color.GreenYou";
    case PlayerColor::red:
        return "Multiplayer.Color.RedYou";
    case PlayerColor::blue:
        return "Multiplayer.Color.BlueYou";
    case PlayerColor::pink:
        return "Multiplayer.Color.PinkYou";
    case PlayerColor::purple:
        return "Multiplayer.Color.PurpleYou";
    case PlayerColor::cyan:
        return "Multiplayer.Color.CyanYou";
    case PlayerColor::gray:
        return "Multiplayer.Color.GrayYou";
    case PlayerColor::noPlayer:
        return "Multiplayer.FindingPlayer";
    }
    return "Nametag.You";
}

const char* remoteKey(PlayerColor c) {
    switch (c) {
    case PlayerColor::singlePlayerGray:
        return "Multiplayer.Color.Gray";
    case PlayerColor::yellow:
        return "Multiplayer.Color.Yellow";
    case PlayerColor::green:
        return "Multiplayer.Color.Green";
    case PlayerColor::red:
        return "Multiplayer.Color.Red";
    case PlayerColor::blue:
        return "Multiplayer.Color.Blue";
    case PlayerColor::pink:
        return "Multiplayer.Color.Pink";
    case PlayerColor::purple:
        return "Multiplayer.Color.Purple";
    case PlayerColor::cyan:
        return "Multiplayer.Color.Cyan";
    case PlayerColor::gray:
        return "Multiplayer.Color.Gray";
    case PlayerColor::noPlayer:
        return "Multiplayer.FindingPlayer";
    }
    return "Multiplayer.Color.Gray";
}

int aiNumber(AIColor c) {
    switch (c) {
    case AIColor::red:
        return 3;
    case AIColor::yellow:
        return 1;
    case AIColor::blue:
        return 4;
    }
    return 3;
}

QFString playerName(const PlayerData& data, bool local) {
    if (data.name.customName)
        return QFString::verbatim(firstCharacters(*data.name.customName, 15));
    return QFString::localized(local ? localKey(data.color) : remoteKey(data.color));
}

void mix(std::size_t& seed, std::size_t value) {
    seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
}

} // namespace

std::string firstCharacters(const std::string& text, int count) {
    const auto characters = host::graphemeClusters(text);
    std::string out;
    for (std::size_t n = 0; n < characters.size() && n < static_cast<std::size_t>(std::max(count, 0)); ++n)
        out += characters[n];
    return out;
}

std::string PlayerSlotOccupant::id() const {
    if (auto p = std::get_if<LocalPlayer>(&value))
        return "localPlayer_" + std::string(caseName(p->playerData.color));
    if (auto p = std::get_if<RemotePlayer>(&value))
        return "remotePlayer_" + std::string(caseName(p->playerData.color));
    if (auto a = std::get_if<Ai>(&value))
        return "AI/" + std::to_string(aiNumber(a->color));
    return "none";
}

QFString PlayerSlotOccupant::displayName() const {
    if (auto p = std::get_if<LocalPlayer>(&value))
        return playerName(p->playerData, true);
    if (auto p = std::get_if<RemotePlayer>(&value))
        return playerName(p->playerData, false);
    if (std::holds_alternative<Ai>(value))
        return QFString::localized("Nametag.AI");
    return QFString::verbatim("");
}

PlayerIconSource PlayerSlotOccupant::icon() const {
    if (auto p = std::get_if<LocalPlayer>(&value)) {
        if (p->playerData.gameCenterIcon.rawBitData)
            return {PlayerIconSource::FromIconData{p->playerData.gameCenterIcon}};
        return {PlayerIconSource::LocalGameServicePlayer{}};
    }
    if (auto p = std::get_if<RemotePlayer>(&value))
        return {PlayerIconSource::FromIconData{p->playerData.gameCenterIcon}};
    if (auto a = std::get_if<Ai>(&value))
        return {PlayerIconSource::Fixed{platform::icon(a->color)}};
    return {PlayerIconSource::Fixed{defaultPlayerIcon()}};
}

std::size_t hashValue(const PlayerSlotOccupant& occupant) {
    std::size_t seed = 0;
    mix(seed, occupant.value.index());
    if (auto p = std::get_if<PlayerSlotOccupant::LocalPlayer>(&occupant.value))
        mix(seed, hashValue(p->playerData));
    if (auto p = std::get_if<PlayerSlotOccupant::RemotePlayer>(&occupant.value))
        mix(seed, hashValue(p->playerData));
    if (auto a = std::get_if<PlayerSlotOccupant::Ai>(&occupant.value))
        mix(seed, static_cast<std::size_t>(a->color));
    return seed;
}

} // namespace platform
