/*
 * Turns a seat's occupant into something to draw: a colour chosen by the kind of occupant, and a
 * picture chosen by the source its icon names. Neither function keeps state, and an empty seat
 * gets a colour too.
 */
#include "games/backgammon/screens/BackgammonSeatLook.hpp"

#include "uicomponents/UIAssets.hpp"

namespace backgammon {

host::Rgba occupantColor(const platform::PlayerSlotOccupant& occupant)
{
    const platform::OccupantColor color = std::visit(
        [](const auto& o) -> platform::OccupantColor {
            using T = std::decay_t<decltype(o)>;
            // The last branch takes every other kind and reads playerData.color, so a new kind
            // without that field fails to compile until it has its own branch.
            if constexpr (std::is_same_v<T, platform::PlayerSlotOccupant::Ai>) {
                return platform::OccupantColor::ai(o.color);
            } else if constexpr (std::is_same_v<T, platform::PlayerSlotOccupant::None>) {
                return platform::OccupantColor::player(platform::PlayerColor::noPlayer);
            } else {
                return platform::OccupantColor::player(o.playerData.color);
            }
        },
        occupant.value);
    return host::Rgba::hex(platform::color(color).rgb);
}

// A named picture or symbol as it is; a photo and a player asking the game service show the
// stand-in symbol.
host::ui::Image occupantImage(const platform::PlayerSlotOccupant& occupant)
{
    // This default stands when the source is neither a fixed picture nor icon data; it then passes
    // through the same asset and symbol checks below.
    platform::PlayerIconImage image = platform::defaultPlayerIcon();
    const platform::PlayerIconSource source = occupant.icon();
    if (const auto* fixed = std::get_if<platform::PlayerIconSource::Fixed>(&source.value)) {
        image = fixed->image;
    } else if (const auto* data = std::get_if<platform::PlayerIconSource::FromIconData>(&source.value)) {
        image = platform::image(data->icon);
    }
    if (const auto* asset = std::get_if<platform::PlayerIconImage::Asset>(&image.value)) {
        return ui::ImageAsset{asset->name}.image();
    }
    if (const auto* symbol = std::get_if<platform::PlayerIconImage::Symbol>(&image.value)) {
        return host::ui::Image::symbol(symbol->name);
    }
    return host::ui::Image::symbol("person.fill");
}

} // namespace backgammon
