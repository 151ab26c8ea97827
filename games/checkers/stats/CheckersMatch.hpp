#pragma once

#include "games/checkers/rules/CheckersEndingReason.hpp"

#include "platform/contract/TwoSeatMatchFigures.hpp"

namespace checkers {

// The table "checkersMatches": seat 0 plays white; "winner" holds the winning colour or "Draw".
// Its figures, each once per colour, in the table's order.
inline constexpr platform::TwoSeatMatchTable<CheckersMatchTotals, 6> checkersMatchTable{
    "checkers",
    {"checkersMatches", "White", "Black", "Draw"},
    {"Create checkers matches", "2025-05-27 remove ai difficulty from checkers"},
    {{
        {"moves", &CheckersMatchTotals::movesWhite, &CheckersMatchTotals::movesBlack},
        {"captures", &CheckersMatchTotals::capturesWhite, &CheckersMatchTotals::capturesBlack},
        {"crowns", &CheckersMatchTotals::crownsWhite, &CheckersMatchTotals::crownsBlack},
        {"doubleJumps", &CheckersMatchTotals::doubleJumpsWhite, &CheckersMatchTotals::doubleJumpsBlack},
        {"tripleJumps", &CheckersMatchTotals::tripleJumpsWhite, &CheckersMatchTotals::tripleJumpsBlack},
        {"quadJumps", &CheckersMatchTotals::quadJumpsWhite, &CheckersMatchTotals::quadJumpsBlack},
    }},
};

// One row of "checkersMatches": the totals of one match, rewritten at every store.
using CheckersMatch = platform::TwoSeatFigureRecord<checkersMatchTable>;

} // namespace checkers
