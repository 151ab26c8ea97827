#pragma once

#include "games/seabattle/rules/GridPosition.hpp"
#include "games/seabattle/visuals/SeaBattleBoardHelper.hpp"
#include "games/seabattle/rules/SeaBattlePose.hpp"
#include "games/seabattle/rules/SeaBattleShipType.hpp"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <optional>

namespace seabattle::geometry {

// Sizes and places of the sea battle table, in metres in the game root's space (y up; the
// player sits at +z and looks towards -z).
inline constexpr float poolSize = 0.34f;
inline constexpr float poolTop = 0.012f;       // y of the water surface
inline constexpr float poolFrameHalf = 0.226f; // the wooden frame around a pool reaches this far out
inline constexpr float cellSize = 0.0306f;     // the grid fills the pool inside a rim of 0.017
inline constexpr float nearPoolZ = 0.2f;       // the player's own fleet
inline constexpr float farPoolZ = -0.2f;       // the grid the player fires at
inline constexpr float shipFloat = 0.005f;     // a placed hull stands this far over its cells' centres
inline constexpr float fightDraught = 0.0035f; // and this much deeper once the fight begins
inline constexpr float sunkDepth = 0.014f;     // a sunk hull settles this much lower
inline constexpr float sunkHeelRadians =
    -0.22439946f;                          // and tilts by this turn about its x (a fourteenth of a half turn)
inline constexpr float pegHeight = 0.001f; // a peg's foot above what it stands on
inline constexpr float rippleLift = 0.0004f;   // ripples lie just over the water
inline constexpr float waterModelWidth = 0.6f; // the water model's size, cut to a pool's
inline constexpr float waterModelDepth = 0.9f;
inline constexpr float gridModelScale = 0.02f;       // the grid models are 17 wide: a pool's at this scale
inline constexpr float boardGridLift = 0.001f;       // the placing grid just over the water
inline constexpr float shadowGridDepth = 0.008f;     // the grid's shadow on the pool's floor
inline constexpr float soilLift = 0.0001f;           // the soil just over the table while it fades in
inline constexpr float backboardDepth = 0.007f;      // the radar's backboard behind its face
inline constexpr float floatingMissileLift = 0.001f; // a missile fallen into the water floats this high
inline constexpr float floatingMissileScale = 0.5f;  // at the size it lands with
inline constexpr float dockX = 0.215f;               // the first dock beside the player's pool
inline constexpr float dockSpacing = 0.033f;
inline constexpr float hoverLift = 0.012f;    // a hovered ship rises this much
inline constexpr float carryLift = 0.03f;     // a carried ship is held this far above the water
inline constexpr double missileSeconds = 0.8; // flight of a missile
inline constexpr float missilePeak = 0.53f;   // the top of the arc above the straight line

// The radar: the upright board between the two pools on which the player fires. Its face is
// a pool's grid stood on its near edge and leaned back a little towards the far pool; in its
// own space it is laid out like a pool (x the columns, z the rows from the top, y out of the
// face towards the player).
// Its face is wider than a pool: the field of cells is a pool's, the rim round it wider, so that
// the column letters and row numbers on it read from the player's seat in a narrow window too.
inline constexpr float radarFaceSize = 0.372f;
inline constexpr float radarFootZ = -0.012f; // the foot of its face, just behind the player's pool
inline constexpr float radarFootY = 0.004f;
inline constexpr float radarLeanDegrees = 14.0f; // leaned back from upright
inline constexpr float radarTileLift = 0.0025f;  // tiles and pegs stand this far off its face

// Where the fleet comes from in the opening: the game box beside the player's docks.
inline const glm::vec3 introGameBox{0.3f, 0.0f, -0.12f};

// The moments of the opening, in seconds from its start (it lasts 7.8 s): the game box stands
// on the table and its lid swings open (its clip's 18/24 s), the pools grow in, the fleet flies
// out of the box to its docks while the box fades, the radar and then the silos rise, and two
// blasts go off over the pools.
namespace intro {
inline constexpr double length = 7.8;
inline constexpr double boxAppears = 0.2;
inline constexpr double lidOpens = 1.2;
inline constexpr double poolsGrow = 2.2, poolsSeconds = 1.0;
inline constexpr double boxFades = 2.4, boxSeconds = 1.0;
inline constexpr double fleetFlies = 2.5, fleetSpacing = 0.1, shipSeconds = 0.8;
inline constexpr double radarGrows = 3.2, radarSeconds = 0.5;
inline constexpr double silosGrow = 4.2, silosSeconds = 0.3;
inline constexpr double blasts = 5.3;
inline constexpr double decorFadeSeconds = 3.0; // the frames and soil fade in from poolsGrow on
// Under the smoke of the blasts the table becomes the sea battle's own (the one with the pools' holes).
inline constexpr double tableChanges = 6.0;
} // namespace intro

// Where a seat's avatar shows its face (0.15 above this): the player's beside the near pool's
// far left corner, the other seat's right of the radar.
inline glm::vec3 facePosition(bool near) {
    return near ? glm::vec3(-0.23f, 0.0f, 0.08f) : glm::vec3(0.26f, 0.1f, -0.05f);
}

// The placement buttons, standing before the docks: confirm and random placement.
inline glm::vec3 confirmButtonPosition() {
    return {0.31f, 0.03f, 0.31f};
}
inline glm::vec3 shuffleButtonPosition() {
    return {0.25f, 0.03f, 0.31f};
}
// The player's message box (the hint box): its holder stands over the player's pool, 0.015 up and
// 0.16 from the pool's centre towards the far side, at 0.8 of its size. Every message lies at the
// holder's level: 0.025 lower, where the call to fire would lie, its plate sinks under the water.
inline glm::vec3 messageBoxPosition() {
    return glm::vec3(0.0f, 0.015f, nearPoolZ - 0.16f);
}
inline constexpr float messageBoxScale = 0.8f;

// The centre of a pool.
inline glm::vec3 poolCentre(bool near) {
    return {0.0f, 0.0f, near ? nearPoolZ : farPoolZ};
}

// A seat's missile silo: on the table left of its pool, towards the player's end of it.
inline glm::vec3 siloPosition(bool near) {
    return poolCentre(near) + glm::vec3(-poolSize / 2 - 0.035f, 0.0f, near ? 0.11f : -0.11f);
}

// The cell areas of a pool (around its centre, at the water) and of the radar's face (in its own
// space), and the table's board of ten by ten that the cells are counted on.
const SeaBattleBoardHelper::BoardVisualiser& waterVisualiser();
const SeaBattleBoardHelper::BoardVisualiser& radarVisualiser();
const SeaBattleGameBoardNetworked& tableBoard();

// The centre of a cell on the water of a pool: the column along x, the row along z.
glm::vec3 cellCentre(bool near, const GridPosition& cell);
// The cell under a point of the game root's space, if it lies over the grid of the pool.
std::optional<GridPosition> cellAt(bool near, const glm::vec3& point);

// A ship in the pose: the centre of its cells on the water, and the turn that points its bow
// (the model's -z) from its first cell to its last.
glm::vec3 shipCentre(bool near, SeaBattleShipType type, const SeaBattlePose& pose);
glm::quat shipHeading(SeaBattleShipType type, const SeaBattlePose& pose);
// The orientation whose heading lies nearest a hull's turn on the table: how a carried ship lies
// when it is let go, whichever way it was carried (from its dock it keeps the dock's heading). A
// heading exactly between two takes the one turned further clockwise seen from above.
SeaBattleOrientation snappedOrientation(SeaBattleShipType type, const glm::quat& turn);
// The ship's pose whose centre lies nearest the point among the poses of that orientation
// that lie wholly on the grid; nothing when the point is not over the pool.
std::optional<SeaBattlePose> nearestPose(bool near, SeaBattleShipType type, SeaBattleOrientation orientation,
                                         const glm::vec3& point);

// The radar's place and turn in the game root's space: its centre and the turn that stands a
// pool-like layout up, row 0 at the top.
glm::vec3 radarCentre();
glm::quat radarOrientation();
// The centre of a cell on the radar's face, in the radar's own space.
glm::vec3 radarCellCentre(const GridPosition& cell);

// A ship's place beside the player's pool, on the table, along z.
glm::vec3 dockPosition(SeaBattleShipType type);

// A sunk hull: heeled over about its own x and lower in the water.
// The turn of a hull `share` (0 to 1) of the way down: its heading, then its own tilt, which is
// the heel's turn by that share of the whole heel added to no turn, four numbers to four.
glm::quat sunkOrientation(const glm::quat& heading, float share = 1.0f);

} // namespace seabattle::geometry
