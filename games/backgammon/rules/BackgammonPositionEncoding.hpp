#pragma once

#include "games/backgammon/rules/BackgammonBoardState.hpp"

#include <array>
#include <cstddef>
#include <functional>

namespace backgammon {

// The 198 inputs of the evaluator network for one board and the colour written as the side to move.
using BackgammonEncoding = std::array<float, 198>;

// Units 196 and 197 name the side to move next: the colour that rolls next on this board.
BackgammonEncoding encodeBoard(const BackgammonBoardState& board, BackgammonColor turn);

// The encoding of the colour-mirrored position: light's pieces on point p become dark's on
// point 25 - p and the other way round, bars and nests change hands, and so does the move.
BackgammonEncoding mirroredEncoding(const BackgammonEncoding& encoding);

struct BackgammonEncodingHash {
    std::size_t operator()(const BackgammonEncoding& encoding) const noexcept;
};

} // namespace backgammon
