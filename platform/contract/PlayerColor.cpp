/*
 * Looks up case names, swatches, localized texts and badge assets for seat colours. Two constant
 * tables, one for people and one for bots, hold the data, and small overloaded functions read a
 * row through info(), which uses the enum value as the row index. The functions taking an
 * OccupantColor find out which kind of colour is held and answer for that kind.
 */
#include "platform/contract/PlayerColor.hpp"

#include "localizations/QFStringKeys.hpp"

namespace platform {

namespace {

// Rows of playerColorInfo stand in enum order because info() indexes by value: green is 2 and
// reads the third row, 0xA7C97C. A new enumerator needs its row at the same position.
struct PlayerColorInfo {
    std::string_view name;
    std::uint32_t light;
    std::uint32_t dark;
    QFString (*localized)(); // none: the plain empty text
    // This and localTag are set in every row, noPlayer included, so nameTagText calls them without
    // a null check.
    QFString (*remoteTag)();
    QFString (*localTag)();
};

// Palette swatches: mist/sage grey, yellow, green, red, blue, pink, purple, teal.
constexpr PlayerColorInfo playerColorInfo[] = {
    {"singlePlayerGray", 0xE8ECE6, 0xBCC9C6, &loc::QFString::Nametag::You,
     &loc::QFString::Multiplayer::Color::Gray, &loc::QFString::Nametag::You},
    {"yellow", 0xE4D42E, 0xCB9819, &loc::QFString::Multiplayer::Color::Yellow,
     &loc::QFString::Multiplayer::Color::Yellow, &loc::QFString::Multiplayer::Color::YellowYou},
    {"green", 0xA7C97C, 0x428658, &loc::QFString::Multiplayer::Color::Green,
     &loc::QFString::Multiplayer::Color::Green, &loc::QFString::Multiplayer::Color::GreenYou},
    {"red", 0xE03D27, 0xA62100, &loc::QFString::Multiplayer::Color::Red,
     &loc::QFString::Multiplayer::Color::Red, &loc::QFString::Multiplayer::Color::RedYou},
    {"blue", 0x638BC7, 0x3061AA, &loc::QFString::Multiplayer::Color::Blue,
     &loc::QFString::Multiplayer::Color::Blue, &loc::QFString::Multiplayer::Color::BlueYou},
    {"pink", 0xD85976, 0xAB3D61, &loc::QFString::Multiplayer::Color::Pink,
     &loc::QFString::Multiplayer::Color::Pink, &loc::QFString::Multiplayer::Color::PinkYou},
    {"purple", 0x805095, 0x442F66, &loc::QFString::Multiplayer::Color::Purple,
     &loc::QFString::Multiplayer::Color::Purple, &loc::QFString::Multiplayer::Color::PurpleYou},
    {"cyan", 0x65A5A6, 0x35837B, &loc::QFString::Multiplayer::Color::Cyan,
     &loc::QFString::Multiplayer::Color::Cyan, &loc::QFString::Multiplayer::Color::CyanYou},
    {"gray", 0xE8ECE6, 0xBCC9C6, &loc::QFString::Multiplayer::Color::Gray,
     &loc::QFString::Multiplayer::Color::Gray, &loc::QFString::Multiplayer::Color::GrayYou},
    {"noPlayer", 0x000000, 0x000000, nullptr, &loc::QFString::Multiplayer::FindingPlayer,
     &loc::QFString::Multiplayer::FindingPlayer},
};

struct AIColorInfo {
    std::string_view name;
    std::uint32_t light;
    std::uint32_t dark;
    std::string_view icon;
};

// Follows AIColor's own order: red is row 0 here but row 3 in the table for people, so the values
// of the two enums cannot be interchanged.
constexpr AIColorInfo aiColorInfo[] = {
    {"red", 0xE03D27, 0xA62100, "Icons/AI_Red"},
    {"yellow", 0xE4D42E, 0xCB9819, "Icons/AI_Yellow"},
    {"blue", 0x638BC7, 0x3061AA, "Icons/AI_Blue"},
};

// The index is not range-checked, so c must be a declared enumerator.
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
    // Only noPlayer has no function here, and a null pointer must not be called.
    if (!info(c).localized)
        return QFString::verbatim("");
    return info(c).localized();
}

QFString nameTagText(PlayerColor c, bool isRemote) {
    return isRemote ? info(c).remoteTag() : info(c).localTag();
}

SwatchColor color(AIColor c) {
    return {info(c).light};
}
SwatchColor darkColor(AIColor c) {
    return {info(c).dark};
}
// Bots share one name whatever their colour, so the argument is unused.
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
    // The lambda is instantiated for each alternative of the variant, so a further kind of colour
    // needs its own platform::color overload to compile.
    return std::visit([](auto v) { return platform::color(v); }, c.value);
}

} // namespace platform
