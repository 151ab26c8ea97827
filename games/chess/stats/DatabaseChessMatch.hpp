#pragma once

#include "games/chess/rules/ChessStatistics.hpp"
#include "host/sql/Row.hpp"
#include "host/sql/SqlValue.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

    // The 22 stored columns in table order (the two difficulty columns were dropped by a later
    // migration): the match's own, then each colour's figures and duration.
    static std::vector<std::string> storedColumns();
    host::SqlArguments arguments() const;
    // Throws the query layer's error for a row with a missing or mistyped required column.
    static DatabaseChessMatch fromRow(const host::Row& row);
};

} // namespace chess
