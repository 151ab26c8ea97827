#pragma once

#include "games/chess/rules/ChessStatistics.hpp"
#include "host/sql/Row.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace chess {

// One row of "chessMatches": one match, keyed by its match id.
struct DatabaseChessMatch {
    static constexpr std::string_view tableName = "chessMatches";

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

    // Throws the query layer's error for a row with a missing or mistyped required column.
    static DatabaseChessMatch fromRow(const host::Row& row);
};

} // namespace chess
