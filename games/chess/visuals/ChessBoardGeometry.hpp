#pragma once

#include "games/chesswright/Types.hpp"

#include "host/scene/SceneMath.hpp"

#include <cmath>
#include <optional>

namespace chess::geometry {

// The board's squares in the space of its piece root, which stands on the board's top over
// square a1 (engine index 0): files run towards -x, ranks towards +z, 5 cm apart. The chess root
// above it is turned half round on the table, so white's side lies towards the table's +z and
// file a towards its -x. The playing field reaches half a square beyond the outer squares'
// centres. `boardTop` is the stand-in board's top above the table, `boardSize` its side.
inline constexpr float squareSize = 0.05f;
inline constexpr float boardTop = 0.012f;
inline constexpr float boardSize = 0.45f;
inline constexpr float fieldMinX = -0.375f, fieldMaxX = 0.025f, fieldMinZ = -0.025f, fieldMaxZ = 0.375f;

// The centre of a square, `height` above the board's top.
inline host::Vec3 squareCentre(chesswright::BoardLocation square, float height = 0.0f) {
    return {static_cast<float>(square.x()) * -squareSize, height,
            static_cast<float>(square.y()) * squareSize};
}

// The turn hint lies on the table beyond the board's near edge, on the viewer's side, in the
// game root's space; its plate reaches this far to each side and towards and away from the
// viewer. Its header ("YOUR TURN") stands out from the plate towards the board, about 0.0325 of
// the widget's own size from its centre, so the box lies far enough out that the header, at the
// box's shown size and raised a little off the table, leaves the rim's files in sight.
// The widget is made for a table seen from close by; the board's camera stands far enough back
// to take in the graveyards at both sides, so the box is drawn larger to stay readable (every
// text at least 11 pixels high in a 1280 x 800 window).
inline constexpr float hintBoxScale = 2.4f;
inline constexpr float hintBoxDistance = 0.33f;
inline constexpr float hintBoxHalfWidth = 0.0925f * hintBoxScale;
inline constexpr float hintBoxHalfDepth = 0.02f * hintBoxScale;

// A shown hint is drawn this much larger again (the hint box widget's full scale).
inline constexpr float hintBoxShownScale = 1.3f;

// The players' badges stand on the table beyond the board's corners, each at its colour's end on
// its player's right, beside the turn hint (white's at +x, +z) and clear of its plate as it
// shows, drawn larger as the hint is; the camera's framing takes in their far edges. Each rides
// high enough over the table that the name under it, leaning with it towards the camera, stands
// clear of the wood.
inline constexpr float badgeScale = 1.6f;
inline constexpr float badgeHalfSize = 0.015f * badgeScale;
// The name under a badge, in the badge's own size: the widest it is drawn (a longer name shrinks
// to it) and how far below the badge's centre it stands, clear of the round badge.
inline constexpr float badgeNameMaxWidth = 0.07f;
inline constexpr float badgeNameBelow = 0.044f;
inline host::Vec3 badgePlace(bool white) {
    const float side = white ? 1.0f : -1.0f;
    return {side * (hintBoxHalfWidth * hintBoxShownScale + badgeHalfSize + 0.004f), 0.06f,
            side * (hintBoxDistance - 0.02f)};
}
// The outer end of the name under a colour's badge on the table, the badge leaning its name
// towards the viewer 60 degrees back from upright.
inline host::Vec3 badgeNameOuterEnd(bool white) {
    const float side = white ? 1.0f : -1.0f;
    const float below = badgeNameBelow * badgeScale;
    return badgePlace(white) +
           host::Vec3(side * badgeNameMaxWidth * badgeScale / 2, -below * 0.5f, below * 0.866f);
}

// The square under a point of the piece root's space, or nothing off the board (or for a point that
// is not finite).
inline std::optional<chesswright::BoardLocation> squareAt(const host::Vec3& point) {
    if (!std::isfinite(point.x) || !std::isfinite(point.z))
        return std::nullopt;
    const float file = std::round(point.x / -squareSize);
    const float rank = std::round(point.z / squareSize);
    if (file < 0.0f || file > 7.0f || rank < 0.0f || rank > 7.0f)
        return std::nullopt;
    return chesswright::BoardLocation::initWithXY(static_cast<int>(file), static_cast<int>(rank));
}

// The graveyards beside the board: forty plots a colour, four files outwards from the board's
// edge by ten along it, 4.5 cm apart and each a little off its grid point, so that the captured
// pieces do not stand in a drill line. Filled one file at a time.
inline constexpr int graveyardFiles = 4;
inline constexpr int graveyardRows = 10;
inline constexpr int graveyardPlotCount = graveyardFiles * graveyardRows;
inline constexpr float graveyardSpacing = 0.045f;
// The farthest a plot lies from its grid point along each axis.
inline constexpr float graveyardJitter = graveyardSpacing * 0.01f;

// Where a graveyard stands in the board entity, from the board model's bounds: the graveyard of
// white pieces 2.5 cm beyond the upper corner's x and within its z, that of black pieces likewise
// at the lower corner; at the height of the board's foot.
inline host::Vec3 graveyardPlace(bool whitePieces, const host::Vec3& lower, const host::Vec3& upper) {
    return whitePieces ? host::Vec3(upper.x + 0.025f, 0.0f, upper.z - 0.025f)
                       : host::Vec3(lower.x - 0.025f, 0.0f, lower.z + 0.025f);
}

// The n-th plot of a colour's graveyard in the graveyard's own space, on the exact grid; the
// jitters (each -1..1) move it off: file c and row r give (u, 0, -v) for white pieces and
// (-u, 0, v) for black ones, u = 0.045 c and v = 0.045 r.
inline host::Vec3 graveyardSlot(bool whitePiece, int index, float jitterAcross = 0.0f,
                                float jitterAlong = 0.0f) {
    const int column = index / graveyardRows, row = index % graveyardRows;
    const float u = graveyardSpacing * static_cast<float>(column) + graveyardJitter * jitterAcross;
    const float v = graveyardSpacing * static_cast<float>(row) + graveyardJitter * jitterAlong;
    return whitePiece ? host::Vec3(u, 0.0f, -v) : host::Vec3(-u, 0.0f, v);
}

} // namespace chess::geometry
