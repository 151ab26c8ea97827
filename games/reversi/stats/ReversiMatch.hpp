#pragma once

#include "games/reversi/rules/ReversiGameStatistics.hpp"

#include "platform/contract/TwoSeatMatchFigures.hpp"

namespace reversi {

// The table "reversiMatches": seat 0 plays black, seat 1 white; "winner" holds the winning colour
// or "Draw". Its figures, each once per colour, in the table's order.
inline constexpr platform::TwoSeatMatchTable<ReversiGameStatistics, 2, int> reversiMatchTable{
    "reversi",
    {"reversiMatches", "White", "Black", "Draw"},
    {"Create reversi matches", "2025-05-27 remove ai difficulty from reversi"},
    {{
        {"score", &ReversiGameStatistics::scoreWhite, &ReversiGameStatistics::scoreBlack},
        {"flips", &ReversiGameStatistics::flipsWhite, &ReversiGameStatistics::flipsBlack},
    }},
    1,
};

// One row of "reversiMatches": the figures of one match, rewritten at every store.
using ReversiMatch = platform::TwoSeatFigureRecord<reversiMatchTable>;

} // namespace reversi
