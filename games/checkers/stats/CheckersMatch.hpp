#pragma once

#include "games/checkers/rules/CheckersEndingReason.hpp"

#include "platform/contract/TwoSeatMatchFigures.hpp"

#include <array>

namespace checkers {

// The figure columns of "checkersMatches", in the table's order, and the figure each holds.
inline constexpr std::array<platform::TwoSeatFigure<CheckersMatchTotals>, 12> checkersFigures{{
    {"movesWhite", &CheckersMatchTotals::movesWhite},
    {"capturesWhite", &CheckersMatchTotals::capturesWhite},
    {"crownsWhite", &CheckersMatchTotals::crownsWhite},
    {"doubleJumpsWhite", &CheckersMatchTotals::doubleJumpsWhite},
    {"tripleJumpsWhite", &CheckersMatchTotals::tripleJumpsWhite},
    {"quadJumpsWhite", &CheckersMatchTotals::quadJumpsWhite},
    {"movesBlack", &CheckersMatchTotals::movesBlack},
    {"capturesBlack", &CheckersMatchTotals::capturesBlack},
    {"crownsBlack", &CheckersMatchTotals::crownsBlack},
    {"doubleJumpsBlack", &CheckersMatchTotals::doubleJumpsBlack},
    {"tripleJumpsBlack", &CheckersMatchTotals::tripleJumpsBlack},
    {"quadJumpsBlack", &CheckersMatchTotals::quadJumpsBlack},
}};

// One row of "checkersMatches": the totals of one match, rewritten at every store.
using CheckersMatch = platform::TwoSeatFigureRecord<CheckersMatchTotals, checkersFigures>;

} // namespace checkers
