#pragma once

#include "host/ui/View.hpp"
#include "platform/contract/AppDatabase.hpp"
#include "uicomponents/LabelData.hpp"

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace chess {

// The lifetime figures of this device's player, read in one go. A figure without a value
// leaves its row out.
struct ChessLifetimeFigures {
    std::optional<std::int64_t> matchesPlayed, matchesWon;
    std::optional<float> winPercentage;
    std::optional<std::int64_t> checksGiven, checksReceived, checkmates, stalemates, enPassants, promotions;
    std::optional<std::int64_t> fewestMoves, mostMoves;
    std::optional<std::pair<std::int64_t, std::int64_t>> moveTotals;
    std::optional<double> shortestMatch, averageMatch, longestMatch, timePerMove;
    std::optional<std::int64_t> mostCaptures, fewestCaptures;
    std::optional<std::pair<std::int64_t, std::int64_t>> captureTotals;
    // The total captures come from a run of their own.
    std::optional<std::pair<std::int64_t, std::int64_t>> captureTotalsForTheTotal;

    // Every figure of the table, each read afresh.
    static ChessLifetimeFigures read(const platform::AppDatabase& database);
    // Only games played and games won, for the header.
    static ChessLifetimeFigures readHeader(const platform::AppDatabase& database);

    // Games played and games won, for the header cards.
    std::vector<ui::LabelDataInstance> headerRows() const;
    // Up to twenty lines: games, wins, percentage, checks, endings, moves, times and captures.
    std::vector<ui::LabelDataInstance> tableRows() const;
};

// The lifetime chess statistics in a bottom panel over the table: games played and won as
// cards, the other figures in a scrolling table, read afresh each time it appears. Its close
// chevron calls `dismiss`.
host::ui::View ChessStatisticsUI(platform::AppDatabase database, std::function<void()> dismiss);

} // namespace chess
