#pragma once

#include "games/chess/session/ChessInGameEvent.hpp"

#include "uicomponents/menus/StatisticsButtonLayout.hpp"

namespace chess {

struct Chess;

// Chess's buttons in the in-game bar: after the options button, the round statistics button
// with its chart icon and title, which opens the statistics page.
struct ChessButtonLayout : ui::StatisticsButtonLayout<Chess, ChessInGameEvent::stats, "chess.stats"> {};

} // namespace chess
