#pragma once

#include "games/checkers/session/CheckersInGameEvent.hpp"

#include "uicomponents/menus/StatisticsButtonLayout.hpp"

namespace checkers {

struct Checkers;

// Checkers' buttons in the in-game bar: the statistics button, in the menus' look, after the
// options button.
struct CheckersButtonLayout : ui::StatisticsButtonLayout<Checkers, CheckersInGameEvent::showStatistics,
                                                         "checkers.stats", ui::StatisticsButtonLook::menu> {};

} // namespace checkers
