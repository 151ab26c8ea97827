#pragma once

#include "host/sql/Row.hpp"
#include "platform/contract/TwoSeatMatchRecord.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace platform {

// One figure column of a game's two-seat table and the member of the game's statistics it holds.
// A game keeps one table of these: it makes the table's columns, fills every write and reads
// every row back.
template <typename Statistics, typename Value = std::int64_t> struct TwoSeatFigure {
    std::string_view column;
    Value Statistics::*member;
};

template <typename Statistics, typename Value, std::size_t Count>
std::vector<std::string_view>
figureColumns(const std::array<TwoSeatFigure<Statistics, Value>, Count>& figures) {
    std::vector<std::string_view> columns;
    for (const auto& figure : figures)
        columns.push_back(figure.column);
    return columns;
}

// The columns and values of a match's figures, as `TwoSeatMatchRow::figures` takes them.
template <typename Statistics, typename Value, std::size_t Count>
std::vector<std::pair<std::string_view, std::int64_t>>
figureValues(const std::array<TwoSeatFigure<Statistics, Value>, Count>& figures,
             const Statistics& statistics) {
    std::vector<std::pair<std::string_view, std::int64_t>> values;
    for (const auto& figure : figures)
        values.emplace_back(figure.column, static_cast<std::int64_t>(statistics.*figure.member));
    return values;
}

// One row of a two-seat table read back: the columns every such table has and the match's
// figures, read by the game's table of figures. The winner is the record's own `winner`; the
// figures' other members keep their defaults.
template <typename Statistics, const auto& Figures> struct TwoSeatFigureRecord : TwoSeatMatchRecord {
    Statistics figures{};

    // Reads a row by column names; a malformed row throws host::DatabaseError.
    static TwoSeatFigureRecord fromRow(const host::Row& row) {
        TwoSeatFigureRecord record{TwoSeatMatchRecord::fromRow(row)};
        for (const auto& figure : Figures) {
            using Value = std::remove_reference_t<decltype(record.figures.*figure.member)>;
            record.figures.*figure.member = static_cast<Value>(row.get<std::int64_t>(figure.column));
        }
        return record;
    }

    friend bool operator==(const TwoSeatFigureRecord&, const TwoSeatFigureRecord&) = default;
};

} // namespace platform
