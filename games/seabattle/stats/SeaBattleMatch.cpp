/*
 * Builds a match record from a database row: the part common to all two-seat games is read first,
 * then the sea battle's figures for each side. Columns are looked up by name, so their order in
 * the row does not matter.
 */
#include "games/seabattle/stats/SeaBattleMatch.hpp"

namespace seabattle {

SeaBattleMatch SeaBattleMatch::fromRow(const host::Row& row) {
    SeaBattleMatch match{platform::TwoSeatMatchRecord::fromRow(row)};
    match.missilesFiredWhite = row.get<std::int64_t>("missilesFiredWhite");
    match.missilesHitWhite = row.get<std::int64_t>("missilesHitWhite");
    match.missilesMissedWhite = row.get<std::int64_t>("missilesMissedWhite");
    match.shipsSunkWhite = row.get<std::int64_t>("shipsSunkWhite");
    match.missilesFiredBlack = row.get<std::int64_t>("missilesFiredBlack");
    match.missilesHitBlack = row.get<std::int64_t>("missilesHitBlack");
    match.missilesMissedBlack = row.get<std::int64_t>("missilesMissedBlack");
    match.shipsSunkBlack = row.get<std::int64_t>("shipsSunkBlack");
    return match;
}

} // namespace seabattle
