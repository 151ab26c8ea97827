#pragma once

#include "games/chesswright/Types.hpp"

#include "host/scene/SceneMath.hpp"

#include <cmath>
#include <optional>

namespace chess::geometry {

// The board in the chess root's space: white's side towards +z, file a towards -x. Squares
// are 5 cm, the playing field 40 cm inside a 2.5 cm rim, the top 1.2 cm above the table.
inline constexpr float squareSize = 0.05f;
inline constexpr float boardTop = 0.012f;
inline constexpr float boardSize = 0.45f;

inline host::Vec3 squareCentre(chesswright::BoardLocation square, float height = boardTop) {
    return {-0.175f + squareSize * static_cast<float>(square.x()), height,
            0.175f - squareSize * static_cast<float>(square.y())};
}

// The turn hint lies on the table just beyond the board's near edge, on the viewer's side, in
// the game root's space; its plate reaches this far to each side and towards and away from the
// viewer (the header, on the board's side, stays within the half depth).
inline constexpr float hintBoxDistance = 0.27f;
inline constexpr float hintBoxHalfWidth = 0.0925f;
inline constexpr float hintBoxHalfDepth = 0.02f;

// The square under a point of the root's space, or nothing off the board (or for a point that
// is not finite).
inline std::optional<chesswright::BoardLocation> squareAt(const host::Vec3& point) {
    if (!std::isfinite(point.x) || !std::isfinite(point.z))
        return std::nullopt;
    const float file = std::round((point.x + 0.175f) / squareSize);
    const float rank = std::round((0.175f - point.z) / squareSize);
    if (file < 0.0f || file > 7.0f || rank < 0.0f || rank > 7.0f)
        return std::nullopt;
    return chesswright::BoardLocation::initWithXY(static_cast<int>(file), static_cast<int>(rank));
}

// The place of the n-th captured piece of a colour beside the board: white's captures lie on
// black's right, black's on white's right, in two files of eight.
inline host::Vec3 graveyardSlot(bool whitePiece, int index) {
    const float side = whitePiece ? -1.0f : 1.0f;
    const int column = index / 8, row = index % 8;
    return {side * (0.27f + 0.045f * static_cast<float>(column)), 0.0f,
            side * (-0.175f + squareSize * static_cast<float>(row))};
}

} // namespace chess::geometry
