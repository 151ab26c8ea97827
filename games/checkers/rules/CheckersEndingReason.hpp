#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace checkers {

// How a match has ended, or `none` while it runs.
enum class CheckersEndingReason {
    none,
    whiteHasNoMoreMoves,
    blackHasNoMoreMoves,
    whiteHasNoPieces,
    blackHasNoPieces,
    fourtyMoveDraw,
    threeRepeatedStatesDraw,
    agreedDraw,
    whiteForfeited,
    blackForfeited,
};

// "White", "Black" or "Draw" for a finished match; nothing while it runs.
std::optional<std::string> winnerText(CheckersEndingReason reason);

// The per-match figures of the statistics row.
struct CheckersMatchTotals {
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

    friend bool operator==(const CheckersMatchTotals&, const CheckersMatchTotals&) = default;
};

} // namespace checkers
