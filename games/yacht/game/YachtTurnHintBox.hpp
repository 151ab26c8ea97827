#pragma once

#include "platform/widgets3d/InGameWidgets.hpp"

#include <memory>

namespace yacht {

// The turn's hint box: "YOUR TURN" over the box, grown to read from the seat, and the hint in
// light heavy letters on a darkened plate, hidden until a turn shows it. The score pad carries it
// between itself and the dice, facing the player.
std::shared_ptr<platform::AnyHintBox> makeTurnHintBox(const platform::InGameWidgets& widgets);

} // namespace yacht
