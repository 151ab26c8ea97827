#pragma once

#include "platform/contract/QFString.hpp"

#include <array>
#include <cstdint>
#include <string_view>
#include <variant>

namespace platform {

// An opaque sRGB colour, 0xRRGGBB.
struct SwatchColor {
    std::uint32_t rgb = 0;
    double red() const { return ((rgb >> 16) & 0xFF) / 255.0; }
    double green() const { return ((rgb >> 8) & 0xFF) / 255.0; }
    double blue() const { return (rgb & 0xFF) / 255.0; }
    friend bool operator==(const SwatchColor&, const SwatchColor&) = default;
};

// The colour of a person's seat. The order is the type's ordering.
enum class PlayerColor { singlePlayerGray, yellow, green, red, blue, pink, purple, cyan, gray, noPlayer };

inline constexpr std::array<PlayerColor, 10> allPlayerColors = {
    PlayerColor::singlePlayerGray,
    PlayerColor::yellow,
    PlayerColor::green,
    PlayerColor::red,
    PlayerColor::blue,
    PlayerColor::pink,
    PlayerColor::purple,
    PlayerColor::cyan,
    PlayerColor::gray,
    PlayerColor::noPlayer,
};

// The colour of a bot's seat.
enum class AIColor { red, yellow, blue };

inline constexpr std::array<AIColor, 3> allAIColors = {AIColor::red, AIColor::yellow, AIColor::blue};

std::string_view caseName(PlayerColor color);
std::string_view caseName(AIColor color);

SwatchColor color(PlayerColor color);
SwatchColor darkColor(PlayerColor color);
QFString localizedName(PlayerColor color);
// The name tag of a seat: a remote player is named by colour, the local one as "you".
QFString nameTagText(PlayerColor color, bool isRemote);

SwatchColor color(AIColor color);
SwatchColor darkColor(AIColor color);
QFString localizedName(AIColor color);
// The image asset of the bot's badge, from the interface components' bundle.
std::string_view iconAssetName(AIColor color);

// Either kind of seat colour; no coded form.
struct OccupantColor {
    std::variant<PlayerColor, AIColor> value;

    static OccupantColor player(PlayerColor c) { return {c}; }
    static OccupantColor ai(AIColor c) { return {c}; }
    friend bool operator==(const OccupantColor&, const OccupantColor&) = default;
};

QFString localizedName(const OccupantColor& color);
SwatchColor color(const OccupantColor& color);

} // namespace platform
