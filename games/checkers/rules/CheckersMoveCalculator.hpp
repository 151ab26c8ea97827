#pragma once

#include "games/checkers/rules/CheckersBoardState.hpp"
#include "games/checkers/rules/CheckersGameConfiguration.hpp"

#include <optional>
#include <vector>

namespace checkers {

// Generates the legal moves of a position. A move is one step or one single jump; while a
// capture sequence can go on, only its continuing jumps are offered. Men move and capture
// diagonally forward, kings one square in all four diagonal directions.
struct CheckersMoveCalculator {
    CheckersGameConfiguration config;

    // The legal moves of the player to move (black when there is no last move).
    std::vector<CheckersMove> possibleMoves(const CheckersBoardState& board,
                                            const std::optional<CheckersMove>& lastMove) const;
    // The jumps that continue the last move's capture sequence, in direction order.
    std::vector<CheckersMove> continuationMoves(CheckersColor color, const CheckersBoardState& board,
                                                const std::optional<CheckersMove>& lastMove) const;
    // All moves of the pieces on the given squares under the capture rule.
    std::vector<CheckersMove> movesOfPositions(const std::vector<CheckersPosition>& positions,
                                               const CheckersBoardState& board) const;

    // The colour of the last mover when the other colour has no piece on the board; nothing
    // before the first move.
    std::optional<CheckersColor> winnerByNoPieces(const CheckersBoardState& board,
                                                  const std::optional<CheckersMove>& lastMove) const;
    // The colour of the last mover when the other colour has no legal move; nothing before the
    // first move or while the last mover's capture sequence goes on.
    std::optional<CheckersColor> winnerByNoMoves(const CheckersBoardState& board,
                                                 const std::optional<CheckersMove>& lastMove) const;

    // The candidate captures and steps of the piece on a square, in direction order; none for
    // an empty square.
    static std::vector<CheckersCaptureJump> captureJumps(const CheckersPosition& from,
                                                         const CheckersBoardState& board);
    static std::vector<CheckersJump> jumps(const CheckersPosition& from, const CheckersBoardState& board);
    // The capture jumps of the piece on a square, as moves, in direction order.
    static std::vector<CheckersMove> captureMoves(const CheckersPosition& from,
                                                  const CheckersBoardState& board);
    static std::vector<CheckersMove> stepMoves(const CheckersPosition& from, const CheckersBoardState& board);
    // The positions of a colour's pieces in board order.
    static std::vector<CheckersPosition> positionsOf(CheckersColor color, const CheckersBoardState& board);
    // The colour of the piece on the last move's destination; an empty square is a programming error.
    static CheckersColor lastMoverColor(const CheckersBoardState& board, const CheckersMove& lastMove);
};

} // namespace checkers
