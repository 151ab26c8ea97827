/*
 * Rebuilds a match from its stored row: TwoSeatMatchRecord::fromRow reads the shared part, then
 * the four figures are read by column name.
 */
#include "games/reversi/stats/ReversiMatch.hpp"

namespace reversi {

ReversiMatch ReversiMatch::fromRow(const host::Row& row) {
    ReversiMatch match{platform::TwoSeatMatchRecord::fromRow(row)};
    match.scoreWhite = row.get<std::int64_t>("scoreWhite");
    match.scoreBlack = row.get<std::int64_t>("scoreBlack");
    match.flipsWhite = row.get<std::int64_t>("flipsWhite");
    match.flipsBlack = row.get<std::int64_t>("flipsBlack");
    return match;
}

} // namespace reversi
