#pragma once

#include "games/chess/session/ChessInGameEvent.hpp"

#include "uicomponents/menus/StatisticsButtonLayout.hpp"

namespace chess {

struct Chess;

// Chess's buttons in the in-game bar: the statistics button, in the menus' look, before the
// options button.
struct ChessButtonLayout : ui::StatisticsButtonLayout<Chess, ChessInGameEvent::stats, "chess.stats",
                                                      ui::StatisticsButtonLook::menu> {};

} // namespace chess
