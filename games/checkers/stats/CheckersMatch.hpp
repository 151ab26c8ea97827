#pragma once

#include "games/checkers/rules/CheckersEndingReason.hpp"

#include "host/sql/Row.hpp"
#include "host/sql/SqlValue.hpp"
#include "platform/contract/TwoSeatMatchFigures.hpp"

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace checkers {

// One row of "checkersMatches": a match's seats and totals, rewritten at every store. Seat 0
// plays white; "winner" holds the winning colour or "Draw", nothing while the match runs. The
// record interleaves white and black where the table groups them by colour, so a column is always
// found by its name.
struct CheckersMatch {
    static constexpr std::string_view tableName = "checkersMatches";

    // The table's columns in the record's field order; `columnName` is each one's name.
    enum class Columns {
        id,
        createdAt,
        updatedAt,
        playerWhite,
        playerBlack,
        movesWhite,
        movesBlack,
        capturesWhite,
        capturesBlack,
        crownsWhite,
        crownsBlack,
        doubleJumpsWhite,
        doubleJumpsBlack,
        tripleJumpsWhite,
        tripleJumpsBlack,
        quadJumpsWhite,
        quadJumpsBlack,
        winner,
    };
    static constexpr std::size_t columnCount = 18;
    static constexpr std::string_view columnName(Columns column);

    std::string id;
    std::chrono::system_clock::time_point createdAt;
    std::chrono::system_clock::time_point updatedAt;
    std::string playerWhite;
    std::string playerBlack;
    std::int64_t movesWhite = 0;
    std::int64_t movesBlack = 0;
    std::int64_t capturesWhite = 0;
    std::int64_t capturesBlack = 0;
    std::int64_t crownsWhite = 0;
    std::int64_t crownsBlack = 0;
    std::int64_t doubleJumpsWhite = 0;
    std::int64_t doubleJumpsBlack = 0;
    std::int64_t tripleJumpsWhite = 0;
    std::int64_t tripleJumpsBlack = 0;
    std::int64_t quadJumpsWhite = 0;
    std::int64_t quadJumpsBlack = 0;
    std::optional<std::string> winner;

    // The record of a write: each of the totals' counts and its winner go to the field of the
    // same name.
    static CheckersMatch recorded(std::string id, std::chrono::system_clock::time_point createdAt,
                                  std::chrono::system_clock::time_point updatedAt, std::string playerWhite,
                                  std::string playerBlack, const CheckersMatchTotals& stats);
    // Reads a row by column names; a malformed row throws host::DatabaseError.
    static CheckersMatch fromRow(const host::Row& row);

    // The column's value in the form the table stores it (dates as the SQL layer's text).
    host::SqlValue value(Columns column) const;
    // The columns after the seats with their values, in the table's order (each colour's counts,
    // then "winner"), as the writer upserts them.
    std::vector<std::pair<std::string, host::SqlValue>> figureValues() const;
    // The totals the row holds.
    CheckersMatchTotals totals() const;

    friend bool operator==(const CheckersMatch&, const CheckersMatch&) = default;
};

constexpr std::string_view CheckersMatch::columnName(Columns column) {
    constexpr std::array<std::string_view, columnCount> names{"id",
                                                              "createdAt",
                                                              "updatedAt",
                                                              "playerWhite",
                                                              "playerBlack",
                                                              "movesWhite",
                                                              "movesBlack",
                                                              "capturesWhite",
                                                              "capturesBlack",
                                                              "crownsWhite",
                                                              "crownsBlack",
                                                              "doubleJumpsWhite",
                                                              "doubleJumpsBlack",
                                                              "tripleJumpsWhite",
                                                              "tripleJumpsBlack",
                                                              "quadJumpsWhite",
                                                              "quadJumpsBlack",
                                                              "winner"};
    return names[static_cast<std::size_t>(column)];
}

// A colour's count column without its colour: "moves" for movesWhite and movesBlack. The shared
// two-seat table and the lifetime queries name a figure so.
constexpr std::string_view figureOfColumn(CheckersMatch::Columns column) {
    std::string_view name = CheckersMatch::columnName(column);
    for (std::string_view colour : {std::string_view("White"), std::string_view("Black")})
        if (name.ends_with(colour))
            return name.substr(0, name.size() - colour.size());
    return name;
}

// The table "checkersMatches" as the shared two-seat writer and queries see it: every write goes
// through a `CheckersMatch`.
struct CheckersMatchTable : platform::TwoSeatMatchTable<CheckersMatchTotals, 6> {
    std::vector<std::pair<std::string, host::SqlValue>> columnValues(const CheckersMatchTotals& stats) const {
        return CheckersMatch::recorded({}, {}, {}, {}, {}, stats).figureValues();
    }
};

// The table's figures, each once per colour, in the table's order.
inline constexpr CheckersMatchTable checkersMatchTable{{
    "checkers",
    {CheckersMatch::tableName, "White", "Black", "Draw"},
    {"Create checkers matches", "2025-05-27 remove ai difficulty from checkers"},
    {{
        {figureOfColumn(CheckersMatch::Columns::movesWhite), &CheckersMatchTotals::movesWhite,
         &CheckersMatchTotals::movesBlack},
        {figureOfColumn(CheckersMatch::Columns::capturesWhite), &CheckersMatchTotals::capturesWhite,
         &CheckersMatchTotals::capturesBlack},
        {figureOfColumn(CheckersMatch::Columns::crownsWhite), &CheckersMatchTotals::crownsWhite,
         &CheckersMatchTotals::crownsBlack},
        {figureOfColumn(CheckersMatch::Columns::doubleJumpsWhite), &CheckersMatchTotals::doubleJumpsWhite,
         &CheckersMatchTotals::doubleJumpsBlack},
        {figureOfColumn(CheckersMatch::Columns::tripleJumpsWhite), &CheckersMatchTotals::tripleJumpsWhite,
         &CheckersMatchTotals::tripleJumpsBlack},
        {figureOfColumn(CheckersMatch::Columns::quadJumpsWhite), &CheckersMatchTotals::quadJumpsWhite,
         &CheckersMatchTotals::quadJumpsBlack},
    }},
}};

} // namespace checkers
