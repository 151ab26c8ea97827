#pragma once

#include "games/seabattle/rules/SeaBattleGameStatistics.hpp"

#include "platform/contract/TwoSeatMatchFigures.hpp"

namespace seabattle {

// The table "seaBattleMatches": White is seat 0, Black seat 1; "winner" is "White", "Black" or
// nothing while no fleet is destroyed (the sea battle has no draws). Its figures, each once per
// side, in the table's order.
inline constexpr platform::TwoSeatMatchTable<SeaBattleGameStatistics, 4> seaBattleMatchTable{
    "sea battle",
    {"seaBattleMatches", "White", "Black", "Draw"},
    {"Create sea battle matches", "2025-05-27 remove ai difficulty from seabattle"},
    {{
        {"missilesFired", &SeaBattleGameStatistics::missilesFiredWhite,
         &SeaBattleGameStatistics::missilesFiredBlack},
        {"missilesHit", &SeaBattleGameStatistics::missilesHitWhite,
         &SeaBattleGameStatistics::missilesHitBlack},
        {"missilesMissed", &SeaBattleGameStatistics::missilesMissedWhite,
         &SeaBattleGameStatistics::missilesMissedBlack},
        {"shipsSunk", &SeaBattleGameStatistics::shipsSunkWhite, &SeaBattleGameStatistics::shipsSunkBlack},
    }},
};

// One row of "seaBattleMatches": a match's figures by side, rewritten at every save of the match.
using SeaBattleMatch = platform::TwoSeatFigureRecord<seaBattleMatchTable>;

} // namespace seabattle
