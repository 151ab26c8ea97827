/*
 * Counts the leaves of the move tree by recursion, applying each move to get the next board and
 * passing that move on as the last one, which tells the calculator whose turn follows.
 */
#include "games/checkers/rules/CheckersPerft.hpp"

namespace checkers {

std::uint64_t perft(const CheckersMoveCalculator& calculator, const CheckersBoardState& board,
                    const std::optional<CheckersMove>& lastMove, int depth) {
    if (depth == 0)
        return 1;
    const std::vector<CheckersMove> moves = calculator.possibleMoves(board, lastMove);
    // The last ply is counted from the list length, without applying its moves.
    if (depth == 1)
        return moves.size();
    std::uint64_t nodes = 0;
    for (const CheckersMove& move : moves)
        nodes += perft(calculator, board.applying(move), move, depth - 1);
    return nodes;
}

std::uint64_t perftWholeMoves(const CheckersMoveCalculator& calculator, const CheckersBoardState& board,
                              const std::optional<CheckersMove>& lastMove, int depth) {
    if (depth == 0)
        return 1;
    std::uint64_t nodes = 0;
    for (const CheckersMove& move : calculator.possibleMoves(board, lastMove)) {
        const CheckersBoardState next = board.applying(move);
        const CheckersColor mover = next.square(move.to)->color;
        // A sequence that goes on stays within the same ply.
        const bool continues = !calculator.continuationMoves(mover, next, move).empty();
        // Keeping the depth cannot recurse forever, since each such jump takes a piece off the
        // board.
        nodes += perftWholeMoves(calculator, next, move, continues ? depth : depth - 1);
    }
    return nodes;
}

} // namespace checkers
