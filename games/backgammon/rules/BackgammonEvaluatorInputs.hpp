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
//   212       1 while the two sides are still in contact, 0 in a race
//   213..     per side, the side to move first: the share of the 36 rolls on which its rearmost
//             piece gets past every blocking point of the other side within 12 pips ahead of it,
//             the share on which a piece of it on the bar could not enter, the pips it loses on
//             average to the other side's best hit / 12, the pips it must still move to pass the
//             other side's rearmost piece / 100, its most advanced anchor in the other side's
//             home board (its 18-point 1, its 24-point 1/6, none 0), its pips outside its home
//             board / 100
//   last      the race lead as a share of both pip counts: (other - own) / (other + own)
//
// A network reads the first inputCount values of its own shape: networks of basicCount inputs
// (the committed ones) read the layout up to the contact flag, networks of count inputs all of it.
struct BackgammonEvaluatorInputs {
    static constexpr std::size_t featuresPerSide = 8;
    static constexpr std::size_t basicCount = 196 + 2 * featuresPerSide + 1;
    static constexpr std::size_t contactIndex = basicCount - 1;
    static constexpr std::size_t extendedPerSide = 6;
    static constexpr std::size_t count = basicCount + 2 * extendedPerSide + 1;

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
std::array<bool, 24> hittableBlots(const std::array<int, 24>& own, const std::array<int, 24>& other,
                                   int otherBar);
// In the same frame: the pips `own` loses on average over the 36 rolls to the other side's
// hit of its farthest advanced hittable blot (a blot at index i goes back 24 - i pips).
float expectedPipLoss(const std::array<int, 24>& own, const std::array<int, 24>& other, int otherBar);
// In the same frame: the number of the 36 rolls on which the piece of `own` at `from` (24: the
// bar) lands beyond every point the other side holds within 12 pips ahead of it, moving through
// open points only; 36 when no such point stands in its way.
int escapingRolls(int from, const std::array<int, 24>& other);

} // namespace backgammon
