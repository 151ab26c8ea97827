#pragma once

#include "games/backgammon/rules/BackgammonDice.hpp"

#include <cstdint>

// The sizes and distances of the backgammon table that its build, its animations and its input
// share, in metres.
namespace backgammon::measures {

inline constexpr float pi = 3.14159265358979f;
inline constexpr float pieceRadius = 0.0165f;
inline constexpr float pieceDepth = 0.008f;
inline constexpr float dieEdge = 0.03f;
// The cube is drawn half as large again as its model, so that its stake reads across the table;
// it still fits its tray.
inline constexpr float cubeEdge = 0.024f;
inline constexpr float cubeScale = 1.5f;
inline constexpr float pointLength = 0.165f;
inline constexpr float pointWidth = 0.0375f;
inline constexpr float trayWidth = 0.04f;
// The pick-up synchroniser knows the dice under 1000 and their identity's number.
inline constexpr std::int64_t diceSynchronizationBase = 1000;

// The die of a colour an identity names: X1, X2, X1Double, X2Double.
constexpr int dieIndex(BackgammonDiceId id) {
    return static_cast<int>(id) % 4;
}

} // namespace backgammon::measures
