#include "games/reversi/stats/ReversiMatch.hpp"

#include "host/sql/DatabaseError.hpp"
#include "host/sql/SqlDate.hpp"

namespace reversi {

namespace {

std::chrono::system_clock::time_point dateColumn(const host::Row& row, const char* column) {
    const auto text = row.get<std::string>(column);
    auto date = host::parseSqlDate(text);
    if (!date)
        throw host::DatabaseError(0, std::string("invalid date in column ") + column + ": " + text);
    return *date;
}

} // namespace

ReversiMatch ReversiMatch::fromRow(const host::Row& row) {
    ReversiMatch match;
    match.id = row.get<std::string>(Columns::id);
    match.createdAt = dateColumn(row, Columns::createdAt);
    match.updatedAt = dateColumn(row, Columns::updatedAt);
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
