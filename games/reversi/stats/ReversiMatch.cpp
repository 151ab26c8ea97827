#include "games/reversi/stats/ReversiMatch.hpp"

#include "platform/contract/AppDatabase.hpp"

namespace reversi {

ReversiMatch ReversiMatch::fromRow(const host::Row& row) {
    ReversiMatch match;
    match.id = row.get<std::string>(Columns::id);
    match.createdAt = platform::AppDatabase::dateColumn(row, Columns::createdAt);
    match.updatedAt = platform::AppDatabase::dateColumn(row, Columns::updatedAt);
    match.playerWhite = row.get<std::string>(Columns::playerWhite);
    match.playerBlack = row.get<std::string>(Columns::playerBlack);
    match.scoreWhite = row.get<std::int64_t>(Columns::scoreWhite);
    match.scoreBlack = row.get<std::int64_t>(Columns::scoreBlack);
    match.flipsWhite = row.get<std::int64_t>(Columns::flipsWhite);
    match.flipsBlack = row.get<std::int64_t>(Columns::flipsBlack);
    match.winner = row.get<std::optional<std::string>>(Columns::winner);
    return match;
}

} // namespace reversi
