#pragma once

#include "games/seabattle/rules/SeaBattleGameStatistics.hpp"

#include "platform/contract/TwoSeatMatchFigures.hpp"

#include <array>

namespace seabattle {

// The figure columns of "seaBattleMatches", in the table's order, and the figure each holds.
inline constexpr std::array<platform::TwoSeatFigure<SeaBattleGameStatistics>, 8> seaBattleFigures{{
    {"missilesFiredWhite", &SeaBattleGameStatistics::missilesFiredWhite},
    {"missilesHitWhite", &SeaBattleGameStatistics::missilesHitWhite},
    {"missilesMissedWhite", &SeaBattleGameStatistics::missilesMissedWhite},
    {"shipsSunkWhite", &SeaBattleGameStatistics::shipsSunkWhite},
    {"missilesFiredBlack", &SeaBattleGameStatistics::missilesFiredBlack},
    {"missilesHitBlack", &SeaBattleGameStatistics::missilesHitBlack},
    {"missilesMissedBlack", &SeaBattleGameStatistics::missilesMissedBlack},
    {"shipsSunkBlack", &SeaBattleGameStatistics::shipsSunkBlack},
}};

// One row of "seaBattleMatches": a match's figures by side (White is seat 0, Black seat 1),
// rewritten at every save of the match; "winner" is "White", "Black" or nothing while no fleet
// is destroyed.
using SeaBattleMatch = platform::TwoSeatFigureRecord<SeaBattleGameStatistics, seaBattleFigures>;

} // namespace seabattle
