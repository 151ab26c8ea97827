#include "platform/contract/PlayerColor.hpp"

#include "localizations/QFStringKeys.hpp"

namespace platform {

namespace {

struct PlayerColorInfo {
    std::string_view name;
    std::uint32_t light;
    std::uint32_t dark;
    std::string_view localized; // empty: the plain empty text
    std::string_view remoteTag;
    std::string_view localTag;
};

// Palette swatches: mist/sage grey, yellow, green, red, blue, pink, purple, teal.
constexpr PlayerColorInfo playerColorInfo[] = {
    {"singlePlayerGray", 0xE8ECE6, 0xBCC9C6, "Nametag.You", "Multiplayer.Color.Gray", "Nametag.You"},
    {"yellow", 0xE4D42E, 0xCB9819, "Multiplayer.Color.Yellow", "Multiplayer.Color.Yellow",
     "Multiplayer.Color.YellowYou"},
    {"green", 0xA7C97C, 0x428658, "Multiplayer.Color.Green", "Multiplayer.Color.Green",
     "Multiplayer.Color.GreenYou"},
    {"red", 0xE03D27, 0xA62100, "Multiplayer.Color.Red", "Multiplayer.Color.Red", "Multiplayer.Color.RedYou"},
    {"blue", 0x638BC7, 0x3061AA, "Multiplayer.Color.Blue", "Multiplayer.Color.Blue",
     "Multiplayer.Color.BlueYou"},
    {"pink", 0xD85976, 0xAB3D61, "Multiplayer.Color.Pink", "Multiplayer.Color.Pink",
     "Multiplayer.Color.PinkYou"},
    {"purple", 0x805095, 0x442F66, "Multiplayer.Color.Purple", "Multiplayer.Color.Purple",
     "Multiplayer.Color.PurpleYou"},
    {"cyan", 0x65A5A6, 0x35837B, "Multiplayer.Color.Cyan", "Multiplayer.Color.Cyan",
     "Multiplayer.Color.CyanYou"},
    {"gray", 0xE8ECE6, 0xBCC9C6, "Multiplayer.Color.Gray", "Multiplayer.Color.Gray",
     "Multiplayer.Color.GrayYou"},
    {"noPlayer", 0x000000, 0x000000, "", "Multiplayer.FindingPlayer", "Multiplayer.FindingPlayer"},
};

struct AIColorInfo {
    std::string_view name;
    std::uint32_t light;
    std::uint32_t dark;
    std::string_view icon;
};

constexpr AIColorInfo aiColorInfo[] = {
    {"red", 0xE03D27, 0xA62100, "Icons/AI_Red"},
    {"yellow", 0xE4D42E, 0xCB9819, "Icons/AI_Yellow"},
    {"blue", 0x638BC7, 0x3061AA, "Icons/AI_Blue"},
};

const PlayerColorInfo& info(PlayerColor c) {
    return playerColorInfo[static_cast<int>(c)];
}
const AIColorInfo& info(AIColor c) {
    return aiColorInfo[static_cast<int>(c)];
}

} // namespace

std::string_view caseName(PlayerColor c) {
    return info(c).name;
}
std::string_view caseName(AIColor c) {
    return info(c).name;
}

SwatchColor color(PlayerColor c) {
    return {info(c).light};
}
SwatchColor darkColor(PlayerColor c) {
    return {info(c).dark};
}

QFString localizedName(PlayerColor c) {
    if (info(c).localized.empty())
        return QFString::verbatim("");
    return QFString::localized(std::string(info(c).localized));
}

QFString nameTagText(PlayerColor c, bool isRemote) {
    return QFString::localized(std::string(isRemote ? info(c).remoteTag : info(c).localTag));
}

SwatchColor color(AIColor c) {
    return {info(c).light};
}
SwatchColor darkColor(AIColor c) {
    return {info(c).dark};
}
QFString localizedName(AIColor) {
    return loc::QFString::Nametag::AI();
}
std::string_view iconAssetName(AIColor c) {
    return info(c).icon;
}

QFString localizedName(const OccupantColor& c) {
    if (auto p = std::get_if<PlayerColor>(&c.value))
        return localizedName(*p);
    return loc::QFString::Nametag::AI();
}

SwatchColor color(const OccupantColor& c) {
    return std::visit([](auto v) { return platform::color(v); }, c.value);
}

} // namespace platform
