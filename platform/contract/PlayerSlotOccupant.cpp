/*
 * Derives what is shown of a seat's occupant: an identifier, a display name, a picture source and
 * a hash. Each method tests the variant's cases in turn and falls through to the result for an
 * empty seat. Names come from the player's own text or from a table keyed by colour, and pictures
 * are only described here, not decoded. The hash covers the same payload that equality compares,
 * so occupants can be kept in unordered sets.
 */
#include "platform/contract/PlayerSlotOccupant.hpp"

#include "host/text/TextTransforms.hpp"
#include "localizations/QFStringKeys.hpp"

#include <algorithm>
#include <array>
#include <memory>

namespace platform {

namespace {

// The texts of each colour's player name: as the local player sees their own ("you") and as
// the others see it. A colour outside the table reads as the single player's.
struct ColorNameKeys {
    PlayerColor color;
    QFString (*local)();
    QFString (*remote)();
};
constexpr std::array<ColorNameKeys, 10> colorNameKeys = {{
    {PlayerColor::singlePlayerGray, &loc::QFString::Nametag::You, &loc::QFString::Multiplayer::Color::Gray},
    {PlayerColor::yellow, &loc::QFString::Multiplayer::Color::YellowYou,
     &loc::QFString::Multiplayer::Color::Yellow},
    {PlayerColor::green, &loc::QFString::Multiplayer::Color::GreenYou,
     &loc::QFString::Multiplayer::Color::Green},
    {PlayerColor::red, &loc::QFString::Multiplayer::Color::RedYou, &loc::QFString::Multiplayer::Color::Red},
    {PlayerColor::blue, &loc::QFString::Multiplayer::Color::BlueYou,
     &loc::QFString::Multiplayer::Color::Blue},
    {PlayerColor::pink, &loc::QFString::Multiplayer::Color::PinkYou,
     &loc::QFString::Multiplayer::Color::Pink},
    {PlayerColor::purple, &loc::QFString::Multiplayer::Color::PurpleYou,
     &loc::QFString::Multiplayer::Color::Purple},
    {PlayerColor::cyan, &loc::QFString::Multiplayer::Color::CyanYou,
     &loc::QFString::Multiplayer::Color::Cyan},
    {PlayerColor::gray, &loc::QFString::Multiplayer::Color::GrayYou,
     &loc::QFString::Multiplayer::Color::Gray},
    {PlayerColor::noPlayer, &loc::QFString::Multiplayer::FindingPlayer,
     &loc::QFString::Multiplayer::FindingPlayer},
}};

// Searches by colour instead of indexing, so row order is free except for the first row, which is
// the fallback.
const ColorNameKeys& nameKeys(PlayerColor color) {
    for (const auto& keys : colorNameKeys) {
        if (keys.color == color)
            return keys;
    }
    return colorNameKeys[0];
}

// The number forms the bot's id, as in "AI/1" for yellow. It is unrelated to the enum value, which
// is also 1 for yellow but 0 for red, whose number is 3.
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

// A player with the default name is shown by colour here, not by the text
// PlayerName::localizedName gives. For a red player that is RedYou when local and Red when remote.
QFString playerName(const PlayerData& data, bool local) {
    if (data.name.customName)
        return QFString::verbatim(firstCharacters(*data.name.customName, 15));
    const auto& keys = nameKeys(data.color);
    return local ? keys.local() : keys.remote();
}

void mix(std::size_t& seed, std::size_t value) {
    seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
}

} // namespace

std::string firstCharacters(const std::string& text, int count) {
    const auto characters = host::graphemeClusters(text);
    std::string out;
    // The count is raised to at least 0 before the cast, because a negative int would turn into a
    // huge unsigned limit. With count -1 the result is empty; a text shorter than count comes back
    // whole.
    for (std::size_t n = 0; n < characters.size() && n < static_cast<std::size_t>(std::max(count, 0)); ++n)
        out += characters[n];
    return out;
}

// Built from case and colour only, so a new name or photo keeps the id although the occupant no
// longer compares equal. Two remote players of one colour would share an id.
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
        return loc::QFString::Nametag::AI();
    return QFString::verbatim("");
}

PlayerIconSource PlayerSlotOccupant::icon() const {
    if (auto p = std::get_if<LocalPlayer>(&value)) {
        if (p->playerData.gameCenterIcon.rawBitData)
            return {PlayerIconSource::FromIconData{p->playerData.gameCenterIcon}};
        // Only the local player takes this route. A remote player without a photo still yields
        // FromIconData with no bytes, which image() turns into the default symbol.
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
    // The case index goes in first, so a local and a remote player with the same data feed
    // different values into the hash. An empty seat adds nothing beyond its index, 3.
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
