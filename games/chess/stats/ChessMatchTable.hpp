#pragma once

#include "games/chess/rules/ChessStatistics.hpp"
#include "host/sql/DatabaseMigrator.hpp"
#include "host/sql/Row.hpp"
#include "host/sql/SqlValue.hpp"
#include "platform/contract/TwoSeatMatchStatistics.hpp"
#include "platform/contract/TwoSeatMatchWriter.hpp"

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace chess {

// The table "chessMatches", as `platform::TwoSeatMatchStore` writes it. Seat 0 plays white, and
// the seat columns are "whitePlayer" and "blackPlayer". After the seats chess keeps columns of its
// own: whether the match is complete, how it ended ("matchResult"), the winner as a colour's number
// ("matchWinner": 0 white, 1 black), then each colour's figures and its clock's seconds as a real
// number. Every existing database holds this table as its first migration made it.
struct ChessMatchTable {
    using Figures = ChessStatistics;

    std::string_view game = "chess";
    platform::TwoSeatMatchStatistics matches{
        "chessMatches", "white", "black", {}, platform::TwoSeatMatchStatistics::Naming::sideThenFigure, true};
    platform::TwoSeatMatchMigrations migrations{"Create Chess Matches",
                                                "2025-05-27 remove white and black difficulty for chess"};
    std::size_t firstSideSeat = 0;
    // A written row comes back and is read as a check that it is whole.
    platform::TwoSeatStoredRowCheck storedRowCheck = &checkStoredRow;

    void registerMigrations(host::DatabaseMigrator& migrator) const;
    // The columns after the seats, in the table's order, with the match's values.
    std::vector<std::pair<std::string, host::SqlValue>> columnValues(const ChessStatistics& stats) const;
    // Reads a stored row; a malformed one throws the query layer's error.
    static void checkStoredRow(const host::Row& row);
};

inline constexpr ChessMatchTable chessMatchTable{};

} // namespace chess
