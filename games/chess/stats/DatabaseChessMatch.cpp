#include "games/chess/stats/DatabaseChessMatch.hpp"

#include "games/chess/stats/ChessSideFigures.hpp"

namespace chess {

DatabaseChessMatch DatabaseChessMatch::fromRow(const host::Row& row) {
    DatabaseChessMatch match;
    match.id = row.get<std::string>("id");
    match.createdAt = row.get<std::string>("createdAt");
    match.updatedAt = row.get<std::string>("updatedAt");
    match.whitePlayer = row.get<std::string>("whitePlayer");
    match.blackPlayer = row.get<std::string>("blackPlayer");
    match.completed = row.get<bool>("completed");
    match.matchResult = row.get<std::optional<std::string>>("matchResult");
    match.matchWinner = row.get<std::optional<std::int64_t>>("matchWinner");
    ChessStatistics& s = match.statistics;
    for (const ChessSide& side : chessSides) {
        for (const ChessSideFigure& figure : chessSideFigures)
            s.*(figure.*side.figure) =
                row.get<std::int64_t>(std::string(side.colour) + std::string(figure.name));
    }
    s.whiteDuration = row.get<double>(row.hasColumn("whiteduration") ? "whiteduration" : "whiteDuration");
    s.blackDuration = row.get<double>("blackDuration");
    s.winner = match.matchWinner;
    s.matchComplete = match.completed;
    s.matchResult = match.matchResult;
    return match;
}

} // namespace chess
