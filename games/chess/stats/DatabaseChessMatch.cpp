#include "games/chess/stats/DatabaseChessMatch.hpp"

namespace chess {

const std::array<std::string_view, 22>& DatabaseChessMatch::storedColumns() {
    static const std::array<std::string_view, 22> columns = {
        "id", "createdAt", "updatedAt", "whitePlayer", "blackPlayer", "completed", "matchResult", "matchWinner",
        "whiteChecksGiven", "whiteChecksReceived", "whiteEnPassants", "whitePromotionCount", "whiteMoveCount",
        "whiteCapturesCount", "whiteduration", "blackChecksGiven", "blackChecksReceived", "blackEnPassants",
        "blackPromotionCount", "blackMoveCount", "blackCapturesCount", "blackDuration"};
    return columns;
}

host::SqlArguments DatabaseChessMatch::arguments() const {
    const ChessStatistics& s = statistics;
    return {id,
            createdAt,
            updatedAt,
            whitePlayer,
            blackPlayer,
            completed,
            matchResult,
            matchWinner,
            s.whiteChecksGiven,
            s.whiteChecksReceived,
            s.whiteEnPassants,
            s.whitePromotionCount,
            s.whiteMoveCount,
            s.whiteCapturesCount,
            s.whiteDuration,
            s.blackChecksGiven,
            s.blackChecksReceived,
            s.blackEnPassants,
            s.blackPromotionCount,
            s.blackMoveCount,
            s.blackCapturesCount,
            s.blackDuration};
}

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
    s.whiteChecksGiven = row.get<std::int64_t>("whiteChecksGiven");
    s.whiteChecksReceived = row.get<std::int64_t>("whiteChecksReceived");
    s.whiteEnPassants = row.get<std::int64_t>("whiteEnPassants");
    s.whitePromotionCount = row.get<std::int64_t>("whitePromotionCount");
    s.whiteMoveCount = row.get<std::int64_t>("whiteMoveCount");
    s.whiteCapturesCount = row.get<std::int64_t>("whiteCapturesCount");
    s.whiteDuration = row.get<double>(row.hasColumn("whiteduration") ? "whiteduration" : "whiteDuration");
    s.blackChecksGiven = row.get<std::int64_t>("blackChecksGiven");
    s.blackChecksReceived = row.get<std::int64_t>("blackChecksReceived");
    s.blackEnPassants = row.get<std::int64_t>("blackEnPassants");
    s.blackPromotionCount = row.get<std::int64_t>("blackPromotionCount");
    s.blackMoveCount = row.get<std::int64_t>("blackMoveCount");
    s.blackCapturesCount = row.get<std::int64_t>("blackCapturesCount");
    s.blackDuration = row.get<double>("blackDuration");
    s.winner = match.matchWinner;
    s.matchComplete = match.completed;
    s.matchResult = match.matchResult;
    return match;
}

} // namespace chess
