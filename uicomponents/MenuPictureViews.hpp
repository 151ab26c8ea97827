#pragma once

// Views of a game's menu pictures (see GameMenuPictures): its icon, and its box in the game list.

#include "uicomponents/GameBox.hpp"
#include "uicomponents/UIAssets.hpp"

#include "host/ui/View.hpp"
#include "platform/foundation/QFString.hpp"

namespace ui {

// A game's icon from its menu pictures, scaled to fit a square of `side` points.
inline host::ui::View gameIcon(const GameMenuPictures& pictures, double side) {
    return pictures.icon().image().resizable().scaledToFit().frame(side, side);
}

// The game box of a game whose menu pictures hold its box art and its icon: the icon printed on
// the box art, as large as the print's emblem row allows.
inline host::ui::View GameBox(const platform::QFString& title, const platform::QFString& subtitle,
                              const GameMenuPictures& pictures, GameBoxSize size) {
    return GameBox(title, subtitle, pictures.icon().image().resizable(),
                   pictures.gameBox().image().resizable(), size);
}

} // namespace ui
