#include "games/checkers/stats/CheckersMatch.hpp"

#include "platform/contract/AppDatabase.hpp"

namespace checkers {

CheckersMatch CheckersMatch::fromRow(const host::Row& row) {
    CheckersMatch m;
    m.id = row.get<std::string>("id");
    m.createdAt = platform::AppDatabase::dateColumn(row, "createdAt");
    m.updatedAt = platform::AppDatabase::dateColumn(row, "updatedAt");
    m.playerWhite = row.get<std::string>("playerWhite");
    m.playerBlack = row.get<std::string>("playerBlack");
    m.movesWhite = row.get<std::int64_t>("movesWhite");
    m.movesBlack = row.get<std::int64_t>("movesBlack");
    m.capturesWhite = row.get<std::int64_t>("capturesWhite");
    m.capturesBlack = row.get<std::int64_t>("capturesBlack");
    m.crownsWhite = row.get<std::int64_t>("crownsWhite");
    m.crownsBlack = row.get<std::int64_t>("crownsBlack");
    m.doubleJumpsWhite = row.get<std::int64_t>("doubleJumpsWhite");
    m.doubleJumpsBlack = row.get<std::int64_t>("doubleJumpsBlack");
    m.tripleJumpsWhite = row.get<std::int64_t>("tripleJumpsWhite");
    m.tripleJumpsBlack = row.get<std::int64_t>("tripleJumpsBlack");
    m.quadJumpsWhite = row.get<std::int64_t>("quadJumpsWhite");
    m.quadJumpsBlack = row.get<std::int64_t>("quadJumpsBlack");
    m.winner = row.get<std::optional<std::string>>("winner");
    return m;
}

} // namespace checkers
