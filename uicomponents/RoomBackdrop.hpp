#pragma once

#include "host/ui/View.hpp"

namespace ui {

// The room behind the game list, and behind a game while it loads: warm wood under lamplight,
// dark at the bottom with a glow high in the middle. It fills what it is given.
host::ui::View RoomBackdrop();

} // namespace ui
