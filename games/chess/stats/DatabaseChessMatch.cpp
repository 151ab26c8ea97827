/*
 * Names the columns of "chessMatches" and turns a row of that table into a record, then the record
 * into the statistics a match keeps. One array, indexed by the enum's values, serves both
 * directions of the name lookup, and fromRow asks the row for its fields by those same names.
 * statistics() works on the filled record alone, so it needs no row or database.
 */
#include "games/chess/stats/DatabaseChessMatch.hpp"

#include <array>

namespace chess {

namespace {

using Columns = DatabaseChessMatch::Columns;

// An entry's position is its enumerator's value, so the order must be that of Columns: matchWinner
// has the value 9 and its name is entry 9. Add, remove or move a case in both places together. The
// size is written out, so a list that is too short still compiles and leaves empty names at its
// end.
constexpr std::array<std::string_view, 24> columnNames{
    "id",
    "createdAt",
    "updatedAt",
    "whitePlayer",
    "whiteDifficulty",
    "blackPlayer",
    "blackDifficulty",
    "completed",
    "matchResult",
    "matchWinner",
    "whiteChecksGiven",
    "whiteChecksReceived",
    "whiteEnPassants",
    "whitePromotionCount",
    "whiteMoveCount",
    "whiteCapturesCount",
    "whiteduration",
    "blackChecksGiven",
    "blackChecksReceived",
    "blackEnPassants",
    "blackPromotionCount",
    "blackMoveCount",
    "blackCapturesCount",
    "blackDuration",
};

std::string name(Columns column) {
    return std::string(DatabaseChessMatch::rawValue(column));
}

} // namespace

// The view points into the constant array and stays valid for the whole run.
std::string_view DatabaseChessMatch::rawValue(Columns column) {
    return columnNames[static_cast<std::size_t>(column)];
}

// Compares case by case, capitals included: "whiteduration" gives entry 16, while the table's own
// spelling "whiteDuration" gives none. The two difficulty names are still found, although a
// migrated table lacks those columns.
std::optional<DatabaseChessMatch::Columns> DatabaseChessMatch::columnFromRawValue(std::string_view name) {
    for (std::size_t i = 0; i < columnNames.size(); ++i) {
        if (columnNames[i] == name)
            return static_cast<Columns>(i);
    }
    return std::nullopt;
}

// The id, dates and players have no place in the statistics and are left behind. Result and winner
// stay optional, so a stalemate or an unfinished match keeps its missing winner instead of gaining
// a 0, which is a real winner's value.
ChessStatistics DatabaseChessMatch::statistics() const {
    ChessStatistics s;
    s.whiteChecksGiven = whiteChecksGiven;
    s.whiteChecksReceived = whiteChecksReceived;
    s.whiteEnPassants = whiteEnPassants;
    s.whitePromotionCount = whitePromotionCount;
    s.whiteMoveCount = whiteMoveCount;
    s.whiteCapturesCount = whiteCapturesCount;
    s.whiteDuration = whiteduration;
    s.blackChecksGiven = blackChecksGiven;
    s.blackChecksReceived = blackChecksReceived;
    s.blackEnPassants = blackEnPassants;
    s.blackPromotionCount = blackPromotionCount;
    s.blackMoveCount = blackMoveCount;
    s.blackCapturesCount = blackCapturesCount;
    s.blackDuration = blackDuration;
    s.winner = matchWinner;
    s.matchComplete = completed;
    s.matchResult = matchResult;
    return s;
}

// The difficulty columns are not read, since a migrated table no longer has them.
DatabaseChessMatch DatabaseChessMatch::fromRow(const host::Row& row) {
    const auto integer = [&](Columns column) {
        return row.get<std::int64_t>(name(column));
    };
    DatabaseChessMatch match;
    match.id = row.get<std::string>(name(Columns::id));
    match.createdAt = row.get<std::string>(name(Columns::createdAt));
    match.updatedAt = row.get<std::string>(name(Columns::updatedAt));
    match.whitePlayer = row.get<std::string>(name(Columns::whitePlayer));
    match.blackPlayer = row.get<std::string>(name(Columns::blackPlayer));
    match.completed = row.get<bool>(name(Columns::completed));
    // Result and winner are the table's two nullable columns, so they are read as optionals and
    // NULL becomes an empty value.
    match.matchResult = row.get<std::optional<std::string>>(name(Columns::matchResult));
    match.matchWinner = row.get<std::optional<std::int64_t>>(name(Columns::matchWinner));
    match.whiteChecksGiven = integer(Columns::whiteChecksGiven);
    match.whiteChecksReceived = integer(Columns::whiteChecksReceived);
    match.whiteEnPassants = integer(Columns::whiteEnPassants);
    match.whitePromotionCount = integer(Columns::whitePromotionCount);
    match.whiteMoveCount = integer(Columns::whiteMoveCount);
    match.whiteCapturesCount = integer(Columns::whiteCapturesCount);
    // A row read with "SELECT *" names the column as the table does.
    match.whiteduration = row.get<double>(
        row.hasColumn(name(Columns::whiteduration)) ? name(Columns::whiteduration) : "whiteDuration");
    match.blackChecksGiven = integer(Columns::blackChecksGiven);
    match.blackChecksReceived = integer(Columns::blackChecksReceived);
    match.blackEnPassants = integer(Columns::blackEnPassants);
    match.blackPromotionCount = integer(Columns::blackPromotionCount);
    match.blackMoveCount = integer(Columns::blackMoveCount);
    match.blackCapturesCount = integer(Columns::blackCapturesCount);
    match.blackDuration = row.get<double>(name(Columns::blackDuration));
    return match;
}

} // namespace chess
