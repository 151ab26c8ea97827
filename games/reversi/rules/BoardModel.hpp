#pragma once

#include "games/reversi/rules/TileDiskState.hpp"

#include <array>

namespace reversi {

// The 64 squares of a reversi board, indexed by tile index (row * 8 + column).
// The game instance shares one board between its rule keeper and its presentation;
// the bot and the statistics replay work on copies of their own.
class BoardModel {
public:
    using Squares = std::array<TileDiskState, tileCount>;

    BoardModel() { reset(); }
    explicit BoardModel(const Squares& squares) : boardState(squares) {}

    // Empties every square.
    void reset() { boardState.fill(TileDiskState::none); }

    int count(TileDiskState state) const;
    bool isFull() const { return count(TileDiskState::none) == 0; }

    Squares boardState;

    friend bool operator==(const BoardModel&, const BoardModel&) = default;
};

} // namespace reversi
