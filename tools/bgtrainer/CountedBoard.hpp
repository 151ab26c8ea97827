#pragma once

#include "games/backgammon/rules/BackgammonBoardState.hpp"
#include "games/backgammon/rules/BackgammonPositionEncoding.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace bgtrainer {

// A board as the number of pieces on each place: all that self-play needs of a position. The
// game's board keeps every piece with its identity, and its move tree copies such a board into
// every node; choosing a self-play move from counts instead takes a fraction of the time. A
// position's encoding, its moves and how it ends depend on the counts alone, so a game played on
// counts is the game played on the full board.
struct CountedBoard {
    std::array<std::int8_t, 24> points{}; // light's pieces counted positive, dark's negative
    std::array<std::int8_t, 2> bar{};     // by seat index of the colour
    std::array<std::int8_t, 2> nest{};

    static CountedBoard of(const backgammon::BackgammonBoardState& board);
    static CountedBoard start() { return of(backgammon::BackgammonBoardState::start()); }

    // The encoding of the position with `turn` to move, equal to encodeBoard's of the full board.
    backgammon::BackgammonEncoding encoding(backgammon::BackgammonColor turn) const;

    // The positions the mover's roll can end on: the final boards of the game's trimmed move
    // tree (BackgammonMoveCalculator::legalMoveTree, finalBoardStates without the root), each
    // position once, in the order of its first final board. Empty when the roll cannot be played.
    std::vector<CountedBoard> finalPositions(backgammon::BackgammonColor mover, int dice1, int dice2) const;

    friend bool operator==(const CountedBoard&, const CountedBoard&) = default;
};

} // namespace bgtrainer
