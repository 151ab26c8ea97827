#pragma once

#include "host/ui/View.hpp"

namespace checkers {

// Checkers' half-width tile of the game list: the shared game box over checkers' own box picture,
// with its icon, title and subtitle.
host::ui::View CheckersGameBox();

} // namespace checkers
