#include "games/seabattle/visuals/SeaBattleCameraFraming.hpp"

#include "games/seabattle/rules/SeaBattleLimits.hpp"
#include "games/seabattle/rules/SeaBattleShipType.hpp"
#include "games/seabattle/visuals/SeaBattleTableGeometry.hpp"

#include <algorithm>
#include <vector>

namespace seabattle {

namespace {

using runner::PointOfInterest;

// The four corners of a pool's rim on the table.
std::array<glm::vec3, 4> poolCorners(const glm::vec3& centre) {
    const float half = geometry::poolSize / 2;
    return {centre + glm::vec3(-half, 0.0f, -half), centre + glm::vec3(half, 0.0f, -half),
            centre + glm::vec3(-half, 0.0f, half), centre + glm::vec3(half, 0.0f, half)};
}

// The four corners of the radar's face, in the game root's space.
std::array<glm::vec3, 4> radarCorners() {
    const float half = geometry::radarFaceSize / 2;
    std::array<glm::vec3, 4> corners;
    const std::array<glm::vec2, 4> local{{{-half, -half}, {half, -half}, {-half, half}, {half, half}}};
    for (std::size_t i = 0; i < corners.size(); ++i)
        corners[i] =
            geometry::radarCentre() + geometry::radarOrientation() * glm::vec3(local[i].x, 0.0f, local[i].y);
    return corners;
}

// The corners of a box of half sizes x and z around a point on the table.
void addBox(std::vector<glm::vec3>& points, const glm::vec3& centre, float x, float z) {
    for (const float dx : {-x, x})
        for (const float dz : {-z, z})
            points.push_back(centre + glm::vec3(dx, 0.0f, dz));
}

// Room around a button's centre and around the hint box's. The box's message is up to 0.185 m
// wide and, with its header, 0.065 m deep; it shows at 1.3 times that, in a holder at 0.8.
constexpr float buttonHalf = 0.03f;
constexpr float hintShownScale = 1.3f * geometry::messageBoxScale;
constexpr float hintHalfWidth = 0.185f / 2 * hintShownScale, hintHalfDepth = 0.065f / 2 * hintShownScale;
// The framing keeps no margin next to the button bar, only the bar's own width, and in a landscape
// window the fleet's docks are the right-most thing framed while placing: this much table beyond
// them keeps the ships from touching the bar.
constexpr float roomBesideTheFleet = 0.05f;

PointOfInterest framing(std::vector<glm::vec3> points, const glm::vec3& direction, const glm::vec3& focus) {
    return PointOfInterest(std::move(points), PointOfInterest::Priority::game, direction, 0.0f,
                           PointOfInterest::Perspective::normal, PointOfInterest::Focus::point(focus));
}

PointOfInterest opening(const SeaBattleFramedPlaces& places) {
    std::vector<glm::vec3> points;
    for (const glm::vec3& corner : poolCorners(places.nearPool))
        points.push_back(corner);
    for (const glm::vec3& corner : poolCorners(places.farPool))
        points.push_back(corner);
    for (const glm::vec3& dock : places.docks)
        points.push_back(dock);
    const glm::vec3 middle = (places.nearPool + places.farPool) * 0.5f;
    // The radar grows up to its full height in the middle.
    for (const glm::vec3& corner : radarCorners())
        points.push_back(corner);
    return framing(std::move(points), glm::vec3(0.0f, 0.3f, 1.0f), middle + glm::vec3(0.0f, 0.1f, 0.0f));
}

PointOfInterest placing(const SeaBattleFramedPlaces& places) {
    std::vector<glm::vec3> points;
    for (const glm::vec3& corner : poolCorners(places.nearPool))
        points.push_back(corner);
    // Each ship whole in its dock, across its beam and along its length.
    for (std::size_t i = 0; i < places.docks.size(); ++i)
        addBox(points, places.docks[i], 0.02f,
               static_cast<float>(cellCount(allShipTypes[i])) * geometry::cellSize / 2);
    addBox(points, places.confirmButton, buttonHalf, buttonHalf);
    addBox(points, places.shuffleButton, buttonHalf, buttonHalf);
    addBox(points, places.hintBox, hintHalfWidth, hintHalfDepth);
    glm::vec3 low(0.0f), high(0.0f);
    low = high = points.front();
    for (const glm::vec3& point : points) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    const glm::vec3 pastTheFleet(high.x + roomBesideTheFleet, places.nearPool.y, places.nearPool.z);
    points.push_back(pastTheFleet);
    high.x = pastTheFleet.x;
    // Aimed at the middle of all of it.
    const glm::vec3 focus((low.x + high.x) / 2, places.nearPool.y, (low.z + high.z) / 2);
    return framing(std::move(points), glm::vec3(0.0f, 1.0f, 0.01f), focus);
}

PointOfInterest fighting(const SeaBattleFramedPlaces& places) {
    // The player's seat is the table's near side: the seat's turn is none in the game root's
    // space, and the offset below is the same turned once or twice.
    std::vector<glm::vec3> points{places.attackGrid.min, places.attackGrid.max};
    glm::vec3 corners(0.0f);
    for (const host::BoundingBox& button : places.cornerButtons) {
        points.push_back(button.min);
        points.push_back(button.max);
        corners += button.center();
    }
    if (!places.cornerButtons.empty())
        corners /= static_cast<float>(places.cornerButtons.size());
    const glm::vec3 focus = 0.5f * (places.attackGrid.center() + corners) + glm::vec3(0.0f, -0.09f, -0.09f);
    return framing(std::move(points), glm::vec3(0.0f, 0.5f, 0.5f), focus);
}

} // namespace

host::BoundingBox radarFaceLayout() {
    host::BoundingBox bounds;
    for (const glm::vec3& corner : radarCorners())
        bounds.add(corner);
    return bounds;
}

host::BoundingBox radarCellLayout(const GridPosition& cell) {
    host::BoundingBox bounds;
    const float half = geometry::cellSize / 2;
    for (const float dx : {-half, half})
        for (const float dz : {-half, half})
            bounds.add(geometry::radarCentre() +
                       geometry::radarOrientation() *
                           (geometry::radarCellCentre(cell) + glm::vec3(dx, 0.0f, dz)));
    return bounds;
}

std::array<GridPosition, 4> radarCornerCells() {
    return {GridPosition{0, 0}, GridPosition{boardWidth - 1, 0}, GridPosition{0, boardHeight - 1},
            GridPosition{boardWidth - 1, boardHeight - 1}};
}

std::optional<runner::PointOfInterest> cameraFraming(SeaBattleGameState state,
                                                     const SeaBattleFramedPlaces& places) {
    switch (state) {
    case SeaBattleGameState::loading:
    case SeaBattleGameState::intro:
        return opening(places);
    case SeaBattleGameState::placingShips:
        return placing(places);
    case SeaBattleGameState::fighting:
        return fighting(places);
    case SeaBattleGameState::fightIntro:
    case SeaBattleGameState::gameOver:
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace seabattle
