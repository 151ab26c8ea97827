#pragma once

#include "games/chess/rules/ChessStatistics.hpp"
#include "host/sql/Row.hpp"
#include "host/sql/SqlValue.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace chess {

// One row of "chessMatches": one match, keyed by its match id.
struct DatabaseChessMatch {
    static constexpr std::string_view tableName = "chessMatches";

    // The column names. "whiteduration" is the record's spelling; column names compare
    // without regard to case, so it names the "whiteDuration" column. The two difficulty
    // columns were dropped by a later migration and must not be queried.
    static constexpr std::array<std::string_view, 24> Columns = {"id",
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
                                                                 "blackDuration"};

    std::string id;
    // "yyyy-MM-dd HH:mm:ss.SSS" in UTC.
    std::string createdAt;
    std::string updatedAt;
    std::string whitePlayer;
    std::string blackPlayer;
    bool completed = false;
    std::optional<std::string> matchResult;
    std::optional<std::int64_t> matchWinner;
    ChessStatistics statistics;

    // The 22 stored columns in table order.
    static const std::array<std::string_view, 22>& storedColumns();
    host::SqlArguments arguments() const;
    // Throws the query layer's error for a row with a missing or mistyped required column.
    static DatabaseChessMatch fromRow(const host::Row& row);
};

} // namespace chess
