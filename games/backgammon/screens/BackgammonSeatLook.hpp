#pragma once

#include "host/graphics/Rgba.hpp"
#include "host/ui/Image.hpp"
#include "platform/contract/PlayerSlotOccupant.hpp"

namespace backgammon {

// How the interface draws a seat's occupant: its colour and its picture.
host::Rgba occupantColor(const platform::PlayerSlotOccupant& occupant);
host::ui::Image occupantImage(const platform::PlayerSlotOccupant& occupant);

} // namespace backgammon
