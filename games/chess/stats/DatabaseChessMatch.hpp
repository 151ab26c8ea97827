#pragma once

#include "games/chess/rules/ChessStatistics.hpp"
#include "host/sql/Row.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace chess {

// One row of "chessMatches": one match, keyed by its match id, field by field as the columns.
struct DatabaseChessMatch {
    static constexpr std::string_view tableName = "chessMatches";

    // The table's column names, as the first migration made them; the two difficulty columns are
    // gone from a migrated table and must not be queried. The white clock is spelt
    // "whiteduration" here and "whiteDuration" in the table: column names compare without regard
    // to case, so both name the same column.
    enum class Columns {
        id,
        createdAt,
        updatedAt,
        whitePlayer,
        whiteDifficulty,
        blackPlayer,
        blackDifficulty,
        completed,
        matchResult,
        matchWinner,
        whiteChecksGiven,
        whiteChecksReceived,
        whiteEnPassants,
        whitePromotionCount,
        whiteMoveCount,
        whiteCapturesCount,
        whiteduration,
        blackChecksGiven,
        blackChecksReceived,
        blackEnPassants,
        blackPromotionCount,
        blackMoveCount,
        blackCapturesCount,
        blackDuration,
    };
    static std::string_view rawValue(Columns column);
    // The column of exactly this name, or none.
    static std::optional<Columns> columnFromRawValue(std::string_view name);

    std::string id;
    // "yyyy-MM-dd HH:mm:ss.SSS" in UTC.
    std::string createdAt;
    std::string updatedAt;
    std::string whitePlayer;
    std::string blackPlayer;
    bool completed = false;
    std::optional<std::string> matchResult;
    std::optional<std::int64_t> matchWinner;
    std::int64_t whiteChecksGiven = 0;
    std::int64_t whiteChecksReceived = 0;
    std::int64_t whiteEnPassants = 0;
    std::int64_t whitePromotionCount = 0;
    std::int64_t whiteMoveCount = 0;
    std::int64_t whiteCapturesCount = 0;
    double whiteduration = 0;
    std::int64_t blackChecksGiven = 0;
    std::int64_t blackChecksReceived = 0;
    std::int64_t blackEnPassants = 0;
    std::int64_t blackPromotionCount = 0;
    std::int64_t blackMoveCount = 0;
    std::int64_t blackCapturesCount = 0;
    double blackDuration = 0;

    // The figures of the row as a match keeps them.
    ChessStatistics statistics() const;

    // Throws the query layer's error for a row with a missing or mistyped required column.
    static DatabaseChessMatch fromRow(const host::Row& row);
};

} // namespace chess
