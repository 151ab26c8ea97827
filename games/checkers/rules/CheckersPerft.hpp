#pragma once

#include "games/checkers/rules/CheckersMoveCalculator.hpp"

#include <cstdint>
#include <optional>

namespace checkers {

// Counts the positions `depth` plies after a position, each single jump being one ply as the
// game plays it. The proof of the move generation.
std::uint64_t perft(const CheckersMoveCalculator& calculator, const CheckersBoardState& board,
                    const std::optional<CheckersMove>& lastMove, int depth);

// The same where a whole capture sequence is one ply, the way published checkers counts are
// made; with forced captures these equal the published values from the starting position.
std::uint64_t perftWholeMoves(const CheckersMoveCalculator& calculator, const CheckersBoardState& board,
                              const std::optional<CheckersMove>& lastMove, int depth);

} // namespace checkers
