#pragma once

#include "host/sql/Database.hpp"
#include "platform/contract/AiConfiguration.hpp"
#include "platform/contract/AppDatabase.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// The lifetime figures of the player of this device ("local") over a table with one row per
// two-seat match. Each side has a name ("White"): its seat's occupant text stands in the column
// "player<side>", each of its figures in "<figure><side>", and "winner" holds the side's name
// when it won, a draw's text, or nothing while the match runs. Only finished matches count.
//
// A table named side first ("whitePlayer", "whiteMoveCount": chess's) shares the writer and the
// seat columns; its game answers its own lifetime queries.
//
// A failed read is logged under `statistics` and answers nothing. Table and column names are our
// own constants, never outside input; every value (occupant texts, winner texts) is bound.
struct TwoSeatMatchStatistics {
    std::string_view table;
    std::string_view firstSide;  // the side of the first seat column, say "White"
    std::string_view secondSide; // say "Black"
    std::string_view drawWinner; // the "winner" text of a draw
    // How a column of one side is named: "<figure><side>" ("movesWhite", "playerWhite") or
    // "<side><figure>" ("whiteMoveCount", "whitePlayer", with the figure "MoveCount").
    enum class Naming { figureThenSide, sideThenFigure };
    Naming naming = Naming::figureThenSide;
    // Whether a failed write's line names the error after the id (chess's: ", error: <what>").
    bool failureNamesError = false;

    // The seat columns ("playerWhite" or "whitePlayer") and the figure columns, named as above.
    std::string firstSeatColumn() const;
    std::string secondSeatColumn() const;
    std::string firstSideColumn(std::string_view figure) const;
    std::string secondSideColumn(std::string_view figure) const;

    std::optional<std::int64_t> matchesPlayed(const AppDatabase& in) const;
    std::optional<std::int64_t> matchesPlayedAgainst(const AppDatabase& in,
                                                     const EmberwickAIConfiguration& difficulty) const;
    std::optional<std::int64_t> matchesWonTotal(const AppDatabase& in) const;
    std::optional<std::int64_t> matchesWonOnDifficulty(const AppDatabase& in,
                                                       const EmberwickAIConfiguration& difficulty) const;
    std::optional<std::int64_t> matchesDrawTotal(const AppDatabase& in) const;
    std::optional<std::int64_t> matchesDrawOnDifficulty(const AppDatabase& in,
                                                        const EmberwickAIConfiguration& difficulty) const;
    // Won of played, in percent; 0 without matches.
    std::optional<float> matchesWinPercentage(const AppDatabase& in) const;
    std::optional<float> matchesWinPercentageByDifficulty(const AppDatabase& in,
                                                          const EmberwickAIConfiguration& difficulty) const;

    // A figure of the local player's own side, stored as one column per side: the truncated mean
    // (0 without matches) or the sum. A sum leaving 64 bits is a corrupt table: a failed read.
    std::optional<std::int64_t> averageOfOwn(const AppDatabase& in, const std::string& failureLine,
                                             std::string_view figure) const;
    std::optional<std::int64_t> sumOfOwn(const AppDatabase& in, const std::string& failureLine,
                                         std::string_view figure) const;
    // Inside a read: the local player's values of such a figure in its finished matches, from the
    // first side's column where it held the first seat and the second's where it held the second
    // (a row where it held both seats gives both).
    std::pair<std::vector<std::int64_t>, std::vector<std::int64_t>> ownValues(host::Database& db,
                                                                              std::string_view figure) const;

    // A WHERE clause over the table and the values bound to its `?`.
    struct Condition {
        std::string sql;
        host::SqlArguments arguments;

        Condition operator&&(const Condition& other) const;
    };
    Condition played() const;
    Condition won() const;
    Condition drawn() const;
    Condition against(const EmberwickAIConfiguration& difficulty) const;

    std::optional<std::int64_t> countOrLog(const AppDatabase& in, const std::string& failureLine,
                                           const Condition& condition) const;
    std::int64_t count(host::Database& db, const Condition& condition) const;
};

// One lifetime figure of the local player's own side, as a query a game names: the figure's
// columns in `matches`, the line a failed read logs, and whether it answers the mean or the sum.
struct TwoSeatOwnFigure {
    enum class Kind { mean, sum };

    const TwoSeatMatchStatistics* matches;
    std::string_view figure;
    std::string_view failureLine;
    Kind kind;

    std::optional<std::int64_t> operator()(const AppDatabase& in) const;
};

} // namespace platform
