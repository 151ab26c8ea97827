#pragma once

#include "host/ui/View.hpp"

namespace chess {

// Chess's wide tile of the game list: the shared game box over chess's own box picture, with its
// icon, title and subtitle.
host::ui::View ChessGameBox();

} // namespace chess
