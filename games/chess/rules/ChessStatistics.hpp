#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace chess {

// The figures of one match as they are written into its statistics row.
struct ChessStatistics {
    std::int64_t whiteChecksGiven = 0;
    std::int64_t whiteChecksReceived = 0;
    std::int64_t whiteEnPassants = 0;
    std::int64_t whitePromotionCount = 0;
    std::int64_t whiteMoveCount = 0;
    std::int64_t whiteCapturesCount = 0;
    double whiteDuration = 0;
    std::int64_t blackChecksGiven = 0;
    std::int64_t blackChecksReceived = 0;
    std::int64_t blackEnPassants = 0;
    std::int64_t blackPromotionCount = 0;
    std::int64_t blackMoveCount = 0;
    std::int64_t blackCapturesCount = 0;
    double blackDuration = 0;
    // 0 when white won, 1 when black won; none for a stalemate or a running match.
    std::optional<std::int64_t> winner;
    bool matchComplete = false;
    // "checkMate", "outOfTime", "forfeit" or "staleMate"; none while the match runs.
    std::optional<std::string> matchResult;

    friend bool operator==(const ChessStatistics&, const ChessStatistics&) = default;
};

} // namespace chess
