#pragma once

#include "games/reversi/session/ReversiInGameEvent.hpp"

#include "uicomponents/menus/StatisticsButtonLayout.hpp"

namespace reversi {

struct Reversi;

// Reversi's buttons in the in-game bar: the statistics button after the options button.
struct ReversiButtonLayout
    : ui::StatisticsButtonLayout<Reversi, ReversiInGameEvent::showStatistics, "reversi.statisticsButton"> {};

} // namespace reversi
