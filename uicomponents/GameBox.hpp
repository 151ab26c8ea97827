#pragma once

#include "host/graphics/Rgba.hpp"
#include "host/ui/View.hpp"
#include "platform/foundation/QFString.hpp"

namespace ui {

enum class GameBoxSize { half, wide };

// The tile of one game: its box art with the game's emblem, title and subtitle printed onto
// the front face and slanted to follow it. The box art sets the tile's proportions.
host::ui::View GameBox(const platform::QFString& title, const platform::QFString& subtitle,
                       host::ui::View icon, host::ui::View gameBox, GameBoxSize size);

// Box art drawn from the game's two colours: a lidded box seen from the front, with a lighter
// lid band and a soft shading, at the proportions of its size (half 2:3, wide 4:3), clear at its
// sides as a picture of a box is. A wide box carries `decoration` large on its right half, where
// painted art would be.
host::ui::View DrawnGameBoxArt(host::Rgba light, host::Rgba dark, GameBoxSize size,
                               host::ui::View decoration = {});

// The proportions (width over height) of the box art of each tile shape: a half box stands
// upright (2:3), a wide one lies on its side (4:3).
double gameBoxAspectRatio(GameBoxSize size);
// The clear margin left and right of the box in its art, as a share of the art's width: half
// tiles in the game list overlap by 15 points, which falls on these margins.
double gameBoxSideMargin(GameBoxSize size);

} // namespace ui
