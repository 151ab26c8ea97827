#pragma once

#include "host/ui/View.hpp"

namespace seabattle {

// The sea battle's half-width tile of the game list: the shared game box over the game's own
// box picture, with its icon, title and subtitle.
host::ui::View SeaBattleGameBox();

} // namespace seabattle
