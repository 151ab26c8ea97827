#pragma once

#include "games/chess/rules/ChessStatistics.hpp"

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
};

// In the table's order; each colour's duration follows its figures.
inline constexpr std::array<ChessSideFigure, 6> chessSideFigures{{
    {"ChecksGiven", &ChessStatistics::whiteChecksGiven, &ChessStatistics::blackChecksGiven, 20},
    {"ChecksReceived", &ChessStatistics::whiteChecksReceived, &ChessStatistics::blackChecksReceived, 20},
    {"EnPassants", &ChessStatistics::whiteEnPassants, &ChessStatistics::blackEnPassants, 6},
    {"PromotionCount", &ChessStatistics::whitePromotionCount, &ChessStatistics::blackPromotionCount, 6},
    {"MoveCount", &ChessStatistics::whiteMoveCount, &ChessStatistics::blackMoveCount, 100},
    {"CapturesCount", &ChessStatistics::whiteCapturesCount, &ChessStatistics::blackCapturesCount, 15},
}};

// One colour: the prefix of its figures' columns, its members and its duration's column.
// "whiteduration" is the record's spelling; column names compare without regard to case, so it
// names the "whiteDuration" column.
struct ChessSide {
    std::string_view colour;
    std::int64_t ChessStatistics::*ChessSideFigure::*figure;
    double ChessStatistics::*duration;
    std::string_view durationColumn;
};
inline constexpr std::array<ChessSide, 2> chessSides{{
    {"white", &ChessSideFigure::white, &ChessStatistics::whiteDuration, "whiteduration"},
    {"black", &ChessSideFigure::black, &ChessStatistics::blackDuration, "blackDuration"},
}};

} // namespace chess
