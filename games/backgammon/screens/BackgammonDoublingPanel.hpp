#pragma once

#include "games/backgammon/screens/BackgammonInGamePath.hpp"

#include "host/ui/View.hpp"

#include <memory>

namespace backgammon {

// A doubling dialog in a bottom panel above the bar: the confirmation of this player's offer
// (cancel, double), the answer to the other side's (give up, accept), or the wait for that
// answer (a line, no button). A button runs its closure, then removes the top page without
// animation; none of the texts names the cube's value.
host::ui::View BackgammonDoublingPanel(BackgammonDoublingPanelPath path,
                                       std::shared_ptr<BackgammonPageStack> navigation);

} // namespace backgammon
