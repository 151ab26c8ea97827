#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace reversi::geometry {

// Sizes and places of the reversi table, in metres in the game root's space (y up).
inline constexpr float diskHeight = 0.0227125f;    // y of a disc at rest, and of the shadow plane
inline constexpr float markerExtraHeight = 0.005f; // the marker floats this much over a disc
inline constexpr float tileHeight = 0.023f;
inline constexpr float tileSize = 0.04f;     // width and depth of a tile's collision box
inline constexpr float tileDistance = 0.05f; // centre to centre
inline constexpr float boardOffset = 0.175f;
inline constexpr float dropHeight = 0.1f; // a live disc starts this far above rest
inline constexpr float flipLift = 0.025f; // a flipping disc rises this far
inline constexpr double dropSeconds = 0.25;
inline constexpr double flipRiseSeconds = 0.05;
inline constexpr double flipTurnSeconds = 0.1;

// The centre of a square on the board plane (y 0): column along x, row along z.
inline glm::vec3 squareCentre(int tileIndex) {
    const int row = tileIndex / 8, column = tileIndex % 8;
    return {tileDistance * static_cast<float>(column) - boardOffset, 0.0f,
            tileDistance * static_cast<float>(row) - boardOffset};
}

// A disc shows black as modelled and white turned half a turn about x.
inline glm::quat blackFace() {
    return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
}
inline glm::quat whiteFace() {
    return glm::quat(7.54979e-8f, 1.0f, 0.0f, 0.0f);
}
inline glm::quat faceOf(int seat) {
    return seat == 0 ? blackFace() : whiteFace();
}

} // namespace reversi::geometry
