#pragma once

#include "host/ui/View.hpp"

namespace backgammon {

// Backgammon's half-width tile of the game list: the shared game box over backgammon's own box
// picture, with its icon, title and subtitle.
host::ui::View BackgammonGameBox();

} // namespace backgammon
