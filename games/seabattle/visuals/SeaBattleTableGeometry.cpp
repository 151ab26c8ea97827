#include "games/seabattle/visuals/SeaBattleTableGeometry.hpp"

#include "games/seabattle/rules/SeaBattleLimits.hpp"

#include <cmath>
#include <limits>

namespace seabattle::geometry {

namespace {

constexpr float fieldHalf = cellSize * static_cast<float>(boardWidth) / 2.0f;

} // namespace

const SeaBattleBoardHelper::BoardVisualiser& waterVisualiser() {
    // The cell area of a pool around its centre, at the water's height.
    static const SeaBattleBoardHelper::BoardVisualiser visualiser({-fieldHalf, poolTop, -fieldHalf},
                                                                  {fieldHalf, poolTop, fieldHalf});
    return visualiser;
}

const SeaBattleBoardHelper::BoardVisualiser& radarVisualiser() {
    static const SeaBattleBoardHelper::BoardVisualiser visualiser(
        {-fieldHalf, poolTop + radarTileLift, -fieldHalf}, {fieldHalf, poolTop + radarTileLift, fieldHalf});
    return visualiser;
}

const SeaBattleGameBoardNetworked& tableBoard() {
    static const SeaBattleGameBoardNetworked board =
        SeaBattleGameBoardNetworked::make(0, boardWidth, boardHeight);
    return board;
}

glm::vec3 cellCentre(bool near, const GridPosition& cell) {
    const auto& visualiser = waterVisualiser();
    glm::vec3 at = poolCentre(near) + SeaBattleBoardHelper::cellCenter(tableBoard(), visualiser, cell);
    at.y = visualiser.distanceOffset;
    return at;
}

std::optional<GridPosition> cellAt(bool near, const glm::vec3& point) {
    const auto& visualiser = waterVisualiser();
    const glm::vec3 onBoard =
        point - poolCentre(near) - glm::vec3(visualiser.visualBoardLeft, 0.0f, visualiser.visualBoardTop);
    if (!std::isfinite(onBoard.x) || !std::isfinite(onBoard.z) || std::abs(onBoard.x) > 1e6f ||
        std::abs(onBoard.z) > 1e6f)
        return std::nullopt;
    const GridPosition cell = SeaBattleBoardHelper::cell(tableBoard(), visualiser, onBoard);
    if (!tableBoard().isInside(cell))
        return std::nullopt;
    return cell;
}

glm::vec3 shipCentre(bool near, SeaBattleShipType type, const SeaBattlePose& pose) {
    const auto cells = shipCells(type, pose);
    glm::vec3 sum(0.0f);
    for (const auto& cell : cells)
        sum += cellCentre(near, cell);
    return sum / static_cast<float>(cells.size());
}

glm::quat shipHeading(SeaBattleShipType type, const SeaBattlePose& pose) {
    const auto cells = shipCells(type, pose);
    const glm::vec3 d = cellCentre(true, cells[cells.size() - 1]) - cellCentre(true, cells[0]);
    if (glm::length(d) < 1e-6f)
        return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    return glm::angleAxis(std::atan2(-d.x, -d.z), glm::vec3(0.0f, 1.0f, 0.0f));
}

SeaBattleOrientation snappedOrientation(SeaBattleShipType, const glm::quat& turn) {
    // The heading of the hull's local z axis; orientation k is a turn of -k quarters about the
    // vertical (shipHeading), so each range of a quarter turn round it snaps to it, its lower
    // bound included. A heading that is no number lies in none of them.
    const glm::vec3 z = turn * glm::vec3(0.0f, 0.0f, 1.0f);
    const float yaw = std::atan2(z.x, z.z);
    if (yaw < -2.3561945f)
        return SeaBattleOrientation::northSouth;
    if (yaw < -0.7853981f)
        return SeaBattleOrientation::westEast;
    if (yaw < 0.7853981f)
        return SeaBattleOrientation::southNorth;
    if (yaw < 2.3561945f)
        return SeaBattleOrientation::eastWest;
    return SeaBattleOrientation::northSouth;
}

std::optional<SeaBattlePose> nearestPose(bool near, SeaBattleShipType type, SeaBattleOrientation orientation,
                                         const glm::vec3& point) {
    const glm::vec3 centre = poolCentre(near);
    if (std::abs(point.x - centre.x) > poolSize / 2 || std::abs(point.z - centre.z) > poolSize / 2)
        return std::nullopt;
    std::optional<SeaBattlePose> best;
    float bestDistance = std::numeric_limits<float>::max();
    for (std::int64_t y = 0; y < boardHeight; ++y) {
        for (std::int64_t x = 0; x < boardWidth; ++x) {
            const SeaBattlePose pose{{x, y}, orientation};
            bool inside = true;
            for (const auto& cell : shipCells(type, pose))
                inside = inside && cell.x >= 0 && cell.y >= 0 && cell.x < boardWidth && cell.y < boardHeight;
            if (!inside)
                continue;
            const glm::vec3 c = shipCentre(near, type, pose);
            const float distance = glm::length(glm::vec2(c.x - point.x, c.z - point.z));
            if (distance < bestDistance) {
                bestDistance = distance;
                best = pose;
            }
        }
    }
    return best;
}

glm::quat radarOrientation() {
    // About x: the layout's up (y) turns towards the player, its rows (z) run downwards.
    return glm::angleAxis(glm::radians(90.0f - radarLeanDegrees), glm::vec3(1.0f, 0.0f, 0.0f));
}

glm::vec3 radarCentre() {
    // The face's bottom edge (below row 9, z = +radarFaceSize/2 in the radar's space) rests at
    // the foot.
    const glm::vec3 bottomEdge = radarOrientation() * glm::vec3(0.0f, 0.0f, radarFaceSize / 2);
    return glm::vec3(0.0f, radarFootY, radarFootZ) - bottomEdge;
}

glm::vec3 radarCellCentre(const GridPosition& cell) {
    const auto& visualiser = radarVisualiser();
    glm::vec3 at = SeaBattleBoardHelper::cellCenter(tableBoard(), visualiser, cell);
    at.y = visualiser.distanceOffset;
    return at;
}

glm::vec3 dockPosition(SeaBattleShipType type) {
    const auto index = static_cast<float>(static_cast<int>(type));
    return {dockX + index * dockSpacing, 0.0f, nearPoolZ};
}

glm::quat sunkOrientation(const glm::quat& heading, float share) {
    // The wreck's own tilt, within its heading: its resting orientation there (none) and the
    // heel's turn added component by component, as four numbers, not turned one after the other;
    // the sum, made a turn again, tilts the wreck by half the heel's angle. Taken on the heading,
    // the sum would swing a hull that lies across x round as it goes down.
    const float angle = share * sunkHeelRadians;
    const glm::quat resting(1.0f, 0.0f, 0.0f, 0.0f);
    const glm::quat heel(std::cos(angle / 2), std::sin(angle / 2), 0.0f, 0.0f);
    const glm::quat sum(resting.w + heel.w, resting.x + heel.x, resting.y + heel.y, resting.z + heel.z);
    return glm::normalize(heading * glm::normalize(sum));
}

} // namespace seabattle::geometry
