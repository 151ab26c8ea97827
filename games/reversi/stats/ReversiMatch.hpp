#pragma once

#include "games/reversi/rules/ReversiGameStatistics.hpp"

#include "platform/contract/TwoSeatMatchFigures.hpp"

#include <array>

namespace reversi {

// The figure columns of "reversiMatches", in the table's order, and the figure each holds.
inline constexpr std::array<platform::TwoSeatFigure<ReversiGameStatistics, int>, 4> reversiFigures{{
    {"scoreWhite", &ReversiGameStatistics::scoreWhite},
    {"flipsWhite", &ReversiGameStatistics::flipsWhite},
    {"scoreBlack", &ReversiGameStatistics::scoreBlack},
    {"flipsBlack", &ReversiGameStatistics::flipsBlack},
}};

// One row of "reversiMatches": the figures of one match, rewritten at every store.
using ReversiMatch = platform::TwoSeatFigureRecord<ReversiGameStatistics, reversiFigures>;

} // namespace reversi
