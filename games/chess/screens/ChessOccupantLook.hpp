#pragma once

#include "host/graphics/Rgba.hpp"
#include "host/ui/Image.hpp"
#include "platform/contract/PlayerSlotOccupant.hpp"

namespace chess {

// How the chess screens draw a seat's occupant: its colour and its picture (a named picture or
// symbol as it is; a photo or a game-service player shows the stand-in symbol).
host::Rgba occupantColor(const platform::PlayerSlotOccupant& occupant);
host::ui::Image occupantImage(const platform::PlayerSlotOccupant& occupant);

} // namespace chess
