#include "games/checkers/stats/CheckersMatch.hpp"

namespace checkers {

CheckersMatch CheckersMatch::fromRow(const host::Row& row) {
    CheckersMatch match{platform::TwoSeatMatchRecord::fromRow(row)};
    match.movesWhite = row.get<std::int64_t>("movesWhite");
    match.movesBlack = row.get<std::int64_t>("movesBlack");
    match.capturesWhite = row.get<std::int64_t>("capturesWhite");
    match.capturesBlack = row.get<std::int64_t>("capturesBlack");
    match.crownsWhite = row.get<std::int64_t>("crownsWhite");
    match.crownsBlack = row.get<std::int64_t>("crownsBlack");
    match.doubleJumpsWhite = row.get<std::int64_t>("doubleJumpsWhite");
    match.doubleJumpsBlack = row.get<std::int64_t>("doubleJumpsBlack");
    match.tripleJumpsWhite = row.get<std::int64_t>("tripleJumpsWhite");
    match.tripleJumpsBlack = row.get<std::int64_t>("tripleJumpsBlack");
    match.quadJumpsWhite = row.get<std::int64_t>("quadJumpsWhite");
    match.quadJumpsBlack = row.get<std::int64_t>("quadJumpsBlack");
    return match;
}

} // namespace checkers
