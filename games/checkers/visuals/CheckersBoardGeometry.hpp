#pragma once

#include "games/checkers/rules/CheckersPosition.hpp"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstddef>
#include <optional>

namespace checkers::geometry {

// Sizes and places of the checkers table, in metres in the game root's space (y up). Board x
// runs along the table's x axis and board y along its z axis; black's men start at z < 0.
inline constexpr float squareSize = 0.05f;
inline constexpr float boardSquares = 8.0f;
inline constexpr float pieceHeight = 0.0447625f; // a piece's centre at rest on a square
inline constexpr float tileHeight = 0.0401f;     // the squares' touch planes, on the board's top
inline constexpr float pieceRadius = 0.0195f;
inline constexpr float pieceDepth = 0.0095f;
// The board's frame reaches 0.235 from its centre; each seat's hint box stands this far out, so
// that its turn header, which faces the board and is drawn larger than the plate, lies on the
// table clear of the frame.
inline constexpr float hintBoxDistance = 0.33f;
inline constexpr float liftHeight = 0.008f; // a picked or hovered piece floats this much
// A move's arc rises half the way it covers, at most this much; a taken piece's arc as well.
inline constexpr float arcHeight = 0.04f;
inline constexpr double moveSeconds = 0.3;
inline constexpr float crownHopHeight = 0.06f;
inline constexpr double crownSeconds = 0.5;
inline constexpr double glowFadeSeconds = 0.1;
inline constexpr double resetSeconds = 0.1; // pieces slide back to rest when the board is put back
// The turn's glows: a tenth of full each frame while a player here moves, and a fade-out over
// 0.5 s once the turn passes to a player elsewhere or a bot.
inline constexpr float glowStep = 0.1f;
inline constexpr double turnGlowFadeSeconds = 0.5;
// The opening: the pieces wait above their squares, then one by one grow and fall with a bounce.
inline constexpr float startWaitHeight = 0.08f;
inline constexpr float startDropHeight = 0.1f;
inline constexpr double startStagger = 0.04;
inline constexpr double startGrowSeconds = 0.1;
inline constexpr double startFallSeconds = 0.4;

// A square's place in row-by-row lists: y * 8 + x.
inline std::size_t squareIndex(const CheckersPosition& square) {
    return static_cast<std::size_t>(square.y * 8 + square.x);
}

// The centre of a square at piece height.
inline glm::vec3 squarePosition(const CheckersPosition& square) {
    const float half = boardSquares * squareSize * -0.5f;
    return {static_cast<float>(square.x) * squareSize + half + squareSize / 2, pieceHeight,
            static_cast<float>(square.y) * squareSize + half + squareSize / 2};
}

// The square under a point of the board's space, or nothing off the board or for a point that
// is not a number.
inline std::optional<CheckersPosition> squareAt(const glm::vec3& point) {
    const float half = boardSquares * squareSize / 2;
    const float u = (point.x + half) / squareSize, v = (point.z + half) / squareSize;
    if (!(u >= 0.0f && u < boardSquares && v >= 0.0f && v < boardSquares))
        return std::nullopt;
    return CheckersPosition{static_cast<std::int64_t>(u), static_cast<std::int64_t>(v)};
}

// The square a carried piece would be dropped on: the one whose centre lies within 0.025 of the
// piece's place taken at a height of 0.04, so near a square's corners nothing is caught.
inline std::optional<CheckersPosition> dropSquareAt(const glm::vec3& point) {
    constexpr float catchHeight = 0.04f, catchDistance = 0.025f;
    const glm::vec3 probe{point.x, catchHeight, point.z};
    const auto square = squareAt(probe);
    if (!square || glm::length(squarePosition(*square) - probe) >= catchDistance)
        return std::nullopt;
    return square;
}

// A man lies as modelled; a king lies turned over, a half turn about z.
inline glm::quat manOrientation() {
    return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
}
inline glm::quat kingOrientation() {
    return glm::quat(7.54979e-8f, 0.0f, 0.0f, 1.0f);
}

} // namespace checkers::geometry
