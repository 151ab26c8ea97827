/*
 * Defines how a chess match is laid out in the database: the migrations that shape the table, the
 * values written after the seat columns, and the check of a stored row. The column names come from
 * DatabaseChessMatch and the per-colour values from the side tables, so writing and reading share
 * one set of names.
 */
#include "games/chess/stats/ChessMatchTable.hpp"

#include "games/chess/stats/ChessSideFigures.hpp"
#include "games/chess/stats/DatabaseChessMatch.hpp"

namespace chess {

// The create text still has both difficulty columns, which the later step drops. They are NOT NULL
// without a default, so an insert that leaves them out, as columnValues does, works only after
// that step has run.
void ChessMatchTable::registerMigrations(host::DatabaseMigrator& migrator) const {
    platform::registerTwoSeatMatchMigrations(
        migrator, migrations,
        "CREATE TABLE chessMatches ("
        "id TEXT NOT NULL PRIMARY KEY, createdAt DATETIME NOT NULL, updatedAt DATETIME NOT NULL, "
        "whitePlayer TEXT NOT NULL, whiteDifficulty TEXT NOT NULL, blackPlayer TEXT NOT NULL, "
        "blackDifficulty TEXT NOT NULL, completed BOOLEAN NOT NULL, matchResult TEXT, "
        "matchWinner INTEGER, whiteChecksGiven INTEGER NOT NULL, whiteChecksReceived INTEGER NOT NULL, "
        "whiteEnPassants INTEGER NOT NULL, whitePromotionCount INTEGER NOT NULL, "
        "whiteMoveCount INTEGER NOT NULL, whiteCapturesCount INTEGER NOT NULL, "
        "whiteDuration DOUBLE NOT NULL, blackChecksGiven INTEGER NOT NULL, "
        "blackChecksReceived INTEGER NOT NULL, blackEnPassants INTEGER NOT NULL, "
        "blackPromotionCount INTEGER NOT NULL, blackMoveCount INTEGER NOT NULL, "
        "blackCapturesCount INTEGER NOT NULL, blackDuration DOUBLE NOT NULL)",
        {"ALTER TABLE chessMatches DROP COLUMN whiteDifficulty",
         "ALTER TABLE chessMatches DROP COLUMN blackDifficulty"});
}

std::vector<std::pair<std::string, host::SqlValue>>
ChessMatchTable::columnValues(const ChessStatistics& stats) const {
    using Columns = DatabaseChessMatch::Columns;
    const auto name = [](Columns column) {
        return std::string(DatabaseChessMatch::rawValue(column));
    };
    std::vector<std::pair<std::string, host::SqlValue>> values{
        {name(Columns::completed), stats.matchComplete},
        {name(Columns::matchResult), stats.matchResult},
        {name(Columns::matchWinner), stats.winner}};
    // For each colour, the side selects which of a figure's two columns and which member of the
    // statistics to use, so a name and its value always belong to the same colour. The duration
    // comes after that colour's counts, as in the table.
    for (const ChessSide& side : chessSides) {
        for (const ChessSideFigure& figure : chessSideFigures)
            values.emplace_back(name(figure.*side.column), stats.*(figure.*side.figure));
        values.emplace_back(name(side.durationColumn), stats.*side.duration);
    }
    return values;
}

// The decoded match is dropped; the call matters only for the error it may throw.
void ChessMatchTable::checkStoredRow(const host::Row& row) {
    DatabaseChessMatch::fromRow(row);
}

} // namespace chess
