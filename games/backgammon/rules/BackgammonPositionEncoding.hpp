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

// Writes the four inputs of one point (index 0 is light's 1-point) holding `signedCount` pieces,
// light's positive and dark's negative: the first three say at least one, two and three pieces,
// the fourth counts those over three by halves. Light's points fill units 0..95, dark's 98..193.
void encodePoint(BackgammonEncoding& x, std::size_t point, int signedCount);
// Writes the units off the points: each colour's pieces on the bar and borne off (light's first)
// and the side to move.
void encodeOffBoard(BackgammonEncoding& x, std::array<int, 2> bar, std::array<int, 2> off,
                    BackgammonColor turn);

// The encoding of the colour-mirrored position: light's pieces on point p become dark's on
// point 25 - p and the other way round, bars and nests change hands, and so does the move.
BackgammonEncoding mirroredEncoding(const BackgammonEncoding& encoding);

struct BackgammonEncodingHash {
    std::size_t operator()(const BackgammonEncoding& encoding) const noexcept;
};

} // namespace backgammon
