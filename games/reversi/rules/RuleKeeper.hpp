#pragma once

#include "games/reversi/rules/BoardModel.hpp"

#include <memory>
#include <vector>

namespace reversi {

// Answers rule questions about one board. The board is shared by reference so that
// the game instance's rule keeper sees every placement at once.
class RuleKeeper {
public:
    explicit RuleKeeper(std::shared_ptr<BoardModel> board) : boardModel(std::move(board)) {}

    // Tiles where `seat` may place a disc, ascending, each once.
    std::vector<int> possibleMoves(int seat) const;
    bool hasPossibleMove(int seat) const;

    // Discs captured by a disc of `ownState` on `tileIndex`: runs in direction order, nearest first.
    // The placed square itself is neither read nor required to be empty.
    std::vector<int> tilesToFlip(int tileIndex, TileDiskState ownState, TileDiskState opponentState) const;

    // Places the seat's disc and flips what it captures, without validation; returns the flips.
    std::vector<int> applyMove(int seat, int tileIndex);

    // The board is full, or neither seat can move.
    bool isMatchOver() const;

    std::shared_ptr<BoardModel> boardModel;
};

} // namespace reversi
