#include "games/seabattle/stats/SeaBattleMatch.hpp"

#include "platform/contract/AppDatabase.hpp"

namespace seabattle {

SeaBattleMatch SeaBattleMatch::fromRow(const host::Row& row) {
    SeaBattleMatch match;
    match.id = row.get<std::string>(Columns::id);
    match.createdAt = platform::AppDatabase::dateColumn(row, Columns::createdAt);
    match.updatedAt = platform::AppDatabase::dateColumn(row, Columns::updatedAt);
    match.playerWhite = row.get<std::string>(Columns::playerWhite);
    match.playerBlack = row.get<std::string>(Columns::playerBlack);
    match.missilesFiredWhite = row.get<std::int64_t>(Columns::missilesFiredWhite);
    match.missilesHitWhite = row.get<std::int64_t>(Columns::missilesHitWhite);
    match.missilesMissedWhite = row.get<std::int64_t>(Columns::missilesMissedWhite);
    match.shipsSunkWhite = row.get<std::int64_t>(Columns::shipsSunkWhite);
    match.missilesFiredBlack = row.get<std::int64_t>(Columns::missilesFiredBlack);
    match.missilesHitBlack = row.get<std::int64_t>(Columns::missilesHitBlack);
    match.missilesMissedBlack = row.get<std::int64_t>(Columns::missilesMissedBlack);
    match.shipsSunkBlack = row.get<std::int64_t>(Columns::shipsSunkBlack);
    match.winner = row.get<std::optional<std::string>>(Columns::winner);
    return match;
}

} // namespace seabattle
