#pragma once

#include "games/backgammon/rules/BackgammonPositionEncoding.hpp"

#include <array>
#include <cstddef>
#include <optional>

namespace backgammon {

// What the evaluator network actually reads, computed from the 198-unit encoding: the board
// as the side to move sees it, followed by a few features of the position for each side.
//
// Seeing every position from the side to move makes the evaluation exactly colour-symmetric:
// a position and its colour-mirrored twin give the same inputs, so the network rates them alike
// and the evaluator turns that one number into p for light and 1 - p for the mirror.
//
// Layout:
//   0..195    the encoding's units 0..195 with the side to move in light's place (a position
//             with dark to move is mirrored first)
//   196..     per side, the side to move first: pip count / 100, men back (in the opponent's
//             home board or on the bar) / 5, blots / 5, the share of the 36 rolls on which the
//             other side hits a blot, home-board points / 6, longest prime / 6, anchors in the
//             opponent's home board / 6, men in the home board / 15
//   last      1 while the two sides are still in contact, 0 in a race
struct BackgammonEvaluatorInputs {
    static constexpr std::size_t featuresPerSide = 8;
    static constexpr std::size_t count = 196 + 2 * featuresPerSide + 1;

    std::array<float, count> values{};
    // Whether the side to move is light: the network rates the position for the side to move.
    bool lightToMove = true;
};

// The side to move is read from units 196 and 197; an encoding with neither set counts as light's.
BackgammonEvaluatorInputs evaluatorInputs(const BackgammonEncoding& encoding);

// Both sides' six home points, each in its own frame (index 0 its 1-point), the side to move first.
struct BackgammonHomeBoards {
    std::array<int, 6> mover{};
    std::array<int, 6> other{};
};
// The home boards when every piece of both sides is home or borne off; nothing otherwise.
std::optional<BackgammonHomeBoards> homeBoardsOnly(const BackgammonEncoding& encoding);

// The share of the 36 rolls on which the other side can hit at least one blot of `own`. Both
// sides' pieces are given in the frame of `own` (index 0 is its own 1-point, it moves towards
// 0); the other side moves towards 23 and enters from the bar at index die - 1.
float blotExposure(const std::array<int, 24>& own, const std::array<int, 24>& other, int otherBar);
// In the same frame: for each index, whether a blot of `own` stands there that the other side
// can hit with at least one of the 36 rolls.
std::array<bool, 24> hittableBlots(const std::array<int, 24>& own, const std::array<int, 24>& other, int otherBar);

} // namespace backgammon
