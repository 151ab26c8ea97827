#pragma once

#include "games/chess/rules/ChessStatistics.hpp"
#include "games/chess/stats/DatabaseChessMatch.hpp"

#include <array>
#include <cstdint>
#include <string_view>

namespace chess {

// One whole-number figure of a chess match, kept once per colour: its name in the table's columns
// ("ChecksGiven": "whiteChecksGiven" and "blackChecksGiven"), the two members, and the most a
// made-up debug match draws for it.
struct ChessSideFigure {
    std::string_view name;
    std::int64_t ChessStatistics::*white;
    std::int64_t ChessStatistics::*black;
    std::int64_t mostMadeUp;
    DatabaseChessMatch::Columns whiteColumn;
    DatabaseChessMatch::Columns blackColumn;
};

// In the table's order; each colour's duration follows its figures.
using ChessColumn = DatabaseChessMatch::Columns;
inline constexpr std::array<ChessSideFigure, 6> chessSideFigures{{
    {"ChecksGiven", &ChessStatistics::whiteChecksGiven, &ChessStatistics::blackChecksGiven, 20,
     ChessColumn::whiteChecksGiven, ChessColumn::blackChecksGiven},
    {"ChecksReceived", &ChessStatistics::whiteChecksReceived, &ChessStatistics::blackChecksReceived, 20,
     ChessColumn::whiteChecksReceived, ChessColumn::blackChecksReceived},
    {"EnPassants", &ChessStatistics::whiteEnPassants, &ChessStatistics::blackEnPassants, 6,
     ChessColumn::whiteEnPassants, ChessColumn::blackEnPassants},
    {"PromotionCount", &ChessStatistics::whitePromotionCount, &ChessStatistics::blackPromotionCount, 6,
     ChessColumn::whitePromotionCount, ChessColumn::blackPromotionCount},
    {"MoveCount", &ChessStatistics::whiteMoveCount, &ChessStatistics::blackMoveCount, 100,
     ChessColumn::whiteMoveCount, ChessColumn::blackMoveCount},
    {"CapturesCount", &ChessStatistics::whiteCapturesCount, &ChessStatistics::blackCapturesCount, 15,
     ChessColumn::whiteCapturesCount, ChessColumn::blackCapturesCount},
}};

// One colour: the prefix of its figures' columns, its members and its duration's column.
// "whiteduration" is the record's spelling; column names compare without regard to case, so it
// names the "whiteDuration" column.
struct ChessSide {
    std::string_view colour;
    std::int64_t ChessStatistics::*ChessSideFigure::*figure;
    DatabaseChessMatch::Columns ChessSideFigure::*column;
    double ChessStatistics::*duration;
    DatabaseChessMatch::Columns durationColumn;
};
inline constexpr std::array<ChessSide, 2> chessSides{{
    {"white", &ChessSideFigure::white, &ChessSideFigure::whiteColumn, &ChessStatistics::whiteDuration,
     ChessColumn::whiteduration},
    {"black", &ChessSideFigure::black, &ChessSideFigure::blackColumn, &ChessStatistics::blackDuration,
     ChessColumn::blackDuration},
}};

} // namespace chess
