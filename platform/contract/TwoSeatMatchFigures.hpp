#pragma once

#include "host/sql/DatabaseMigrator.hpp"
#include "host/sql/Row.hpp"
#include "host/sql/SqlValue.hpp"
#include "platform/contract/TwoSeatMatchRecord.hpp"
#include "platform/contract/TwoSeatMatchStatistics.hpp"
#include "platform/contract/TwoSeatMatchWriter.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace platform {

// One figure of a game's two-seat table, kept once per side: the figure's name ("moves", stored
// as "movesWhite" and "movesBlack") and the member of the game's statistics each side's value is.
template <typename Statistics, typename Value = std::int64_t> struct TwoSeatSideFigure {
    std::string_view name;
    Value Statistics::*firstSide;
    Value Statistics::*secondSide;
};

// A game's two-seat table, described once: it makes the table, fills every write, reads every row
// back and answers the lifetime queries.
template <typename Statistics, std::size_t Count, typename Value = std::int64_t> struct TwoSeatMatchTable {
    using Figures = Statistics;

    std::string_view game; // as log lines name it, "checkers"
    TwoSeatMatchStatistics matches;
    TwoSeatMatchMigrations migrations;
    std::array<TwoSeatSideFigure<Statistics, Value>, Count> figures;
    // The seat whose occupant plays the first side (reversi: seat 1 plays white).
    std::size_t firstSideSeat = 0;
    // The writer checks nothing it wrote.
    static constexpr TwoSeatStoredRowCheck storedRowCheck = nullptr;

    // Makes the table: the shared columns, the figures' columns and "winner".
    void registerMigrations(host::DatabaseMigrator& migrator) const {
        registerTwoSeatMatchMigrations(migrator, matches, migrations, figureColumns());
    }

    // The figure columns in the table's order: every figure of the first side, then of the second.
    std::vector<std::string> figureColumns() const {
        std::vector<std::string> columns;
        for (const auto& figure : figures)
            columns.push_back(matches.firstSideColumn(figure.name));
        for (const auto& figure : figures)
            columns.push_back(matches.secondSideColumn(figure.name));
        return columns;
    }

    // The columns a match's row holds after the seats, with their values: the figures in the same
    // order, then "winner".
    std::vector<std::pair<std::string, host::SqlValue>> columnValues(const Statistics& statistics) const {
        std::vector<std::pair<std::string, host::SqlValue>> values;
        for (const auto& figure : figures)
            values.emplace_back(matches.firstSideColumn(figure.name),
                                std::int64_t{statistics.*figure.firstSide});
        for (const auto& figure : figures)
            values.emplace_back(matches.secondSideColumn(figure.name),
                                std::int64_t{statistics.*figure.secondSide});
        values.emplace_back("winner", statistics.winner);
        return values;
    }

    // Sets the figures from a row read by column names; a malformed row throws host::DatabaseError.
    void readFigures(const host::Row& row, Statistics& statistics) const {
        for (const auto& figure : figures) {
            statistics.*figure.firstSide =
                static_cast<Value>(row.get<std::int64_t>(matches.firstSideColumn(figure.name)));
            statistics.*figure.secondSide =
                static_cast<Value>(row.get<std::int64_t>(matches.secondSideColumn(figure.name)));
        }
    }
};

// One row of a two-seat table read back: the columns every such table has and the match's
// figures, read by the game's table. The winner is the record's own `winner`; the figures' other
// members keep their defaults.
template <const auto& Table> struct TwoSeatFigureRecord : TwoSeatMatchRecord {
    typename std::remove_cvref_t<decltype(Table)>::Figures figures{};

    // Reads a row by column names; a malformed row throws host::DatabaseError.
    static TwoSeatFigureRecord fromRow(const host::Row& row) {
        TwoSeatFigureRecord record{TwoSeatMatchRecord::fromRow(row)};
        Table.readFigures(row, record.figures);
        return record;
    }

    friend bool operator==(const TwoSeatFigureRecord&, const TwoSeatFigureRecord&) = default;
};

} // namespace platform
