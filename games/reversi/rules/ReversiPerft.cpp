#include "games/reversi/rules/ReversiPerft.hpp"

#include "games/reversi/rules/PlayerMoveData.hpp"
#include "games/reversi/rules/RuleKeeper.hpp"

namespace reversi {

BoardModel openingBoard() {
    RuleKeeper keeper(std::make_shared<BoardModel>());
    for (const PlayerMoveData& move : openingMoves)
        keeper.applyMove(move.playerID, move.tileIndex);
    return *keeper.boardModel;
}

std::uint64_t perft(const BoardModel& board, int seat, int depth) {
    if (depth == 0)
        return 1;
    auto scratch = std::make_shared<BoardModel>(board);
    RuleKeeper keeper(scratch);
    const std::vector<int> moves = keeper.possibleMoves(seat);
    if (moves.empty()) {
        // A finished match goes on passing, one pass per ply, so it stays one line to the
        // horizon; a single forced pass is a ply of its own.
        if (!keeper.hasPossibleMove(nextSeat(seat)))
            return 1;
        return perft(board, nextSeat(seat), depth - 1);
    }
    // The last ply is counted without playing it.
    if (depth == 1)
        return moves.size();
    std::uint64_t nodes = 0;
    for (int tile : moves) {
        *scratch = board;
        keeper.applyMove(seat, tile);
        nodes += perft(*scratch, nextSeat(seat), depth - 1);
    }
    return nodes;
}

} // namespace reversi
