#pragma once

#include "host/graphics/Rgba.hpp"
#include "host/ui/Image.hpp"
#include "platform/contract/PlayerSlotOccupant.hpp"

namespace ui {

// How the 2D screens draw a seat's occupant: its colour (a bot's colour, a player's chosen
// colour, grey for an empty seat) and its picture.
host::Rgba occupantColor(const platform::PlayerSlotOccupant& occupant);

// A named picture or symbol as it is; a photo and a player asking the game service show the
// stand-in symbol.
host::ui::Image occupantImage(const platform::PlayerSlotOccupant& occupant);

} // namespace ui
