/*
 * Converts between grid cells and points in space through the board entity's own space. Going out,
 * a cell becomes its centre in that space and is then converted into the space the caller asks
 * for. Coming back, pointOnBoard() makes a point relative to the top-left corner, which is the
 * form cell() expects. Nothing is kept between calls; the one change to the scene is a child that
 * orientationRotation() adds and takes away again.
 */
#include "games/seabattle/visuals/SeaBattleBoardHelper.hpp"

#include "platform/foundation/FatalError.hpp"

#include <cmath>

namespace seabattle {

// Width and height are signed differences, so the bottom-right corner must have the larger x and
// z; otherwise isOnBoard() accepts no point.
SeaBattleBoardHelper::BoardVisualiser::BoardVisualiser(const glm::vec3& topLeft, const glm::vec3& bottomRight)
    : visualBoardLeft(topLeft.x), visualBoardRight(bottomRight.x), visualBoardTop(topLeft.z),
      visualBoardBottom(bottomRight.z), visualBoardWidth(bottomRight.x - topLeft.x),
      visualBoardHeight(bottomRight.z - topLeft.z), distanceOffset(topLeft.y) {}

namespace {

glm::vec3 centreOnPlane(const SeaBattleGameBoardNetworked& board,
                        const SeaBattleBoardHelper::BoardVisualiser& v, const GridPosition& cell, float y) {
    const float w = static_cast<float>(board.width), h = static_cast<float>(board.height);
    return {(static_cast<float>(cell.x) + 0.5f) / w * v.visualBoardWidth + v.visualBoardLeft, y,
            (static_cast<float>(cell.y) + 0.5f) / h * v.visualBoardHeight + v.visualBoardTop};
}

// Rounds down rather than toward zero, so -0.3 becomes cell -1, off the board, and not cell 0.
std::int64_t wholeCell(float value) {
    const float floored = std::floor(value);
    // Casting a float beyond the 64-bit range is undefined, so the limits stay just inside 2^63,
    // about 9.22e18. NaN and infinity, as from a board of zero width, stop here too.
    if (!std::isfinite(floored) || floored < -9.2e18f || floored > 9.2e18f)
        platform::fatalError("a board point outside every cell: " + std::to_string(value));
    return static_cast<std::int64_t>(floored);
}

} // namespace

glm::vec3 SeaBattleBoardHelper::cellCenter(const SeaBattleGameBoardNetworked& board, const BoardVisualiser& v,
                                           const GridPosition& cell) {
    const float w = static_cast<float>(board.width), h = static_cast<float>(board.height);
    return {v.visualBoardLeft + (static_cast<float>(cell.x) + 0.5f) * v.visualBoardWidth / w, 0.0f,
            v.visualBoardTop + (static_cast<float>(cell.y) + 0.5f) * v.visualBoardHeight / h};
}

glm::vec3 SeaBattleBoardHelper::pointOnBoard(const host::Entity& boardEntity, const BoardVisualiser& v,
                                             const host::Entity& from, const glm::vec3& point) {
    return boardEntity.convertPositionFrom(point, &from) -
           glm::vec3(v.visualBoardLeft, 0.0f, v.visualBoardTop);
}

// Height is ignored. A point exactly on the right or bottom edge passes, yet cell() gives it the
// index board.width or board.height, one past the last cell, so the cell still needs its own test.
bool SeaBattleBoardHelper::isOnBoard(const host::Entity& entity, const host::Entity& boardEntity,
                                     const BoardVisualiser& v, const host::Entity& reference) {
    const glm::vec3 p = pointOnBoard(boardEntity, v, reference, entity.position(&reference));
    return p.x >= 0.0f && p.x <= v.visualBoardWidth && p.z >= 0.0f && p.z <= v.visualBoardHeight;
}

GridPosition SeaBattleBoardHelper::cell(const SeaBattleGameBoardNetworked& board, const BoardVisualiser& v,
                                        const glm::vec3& boardPoint) {
    return {wholeCell(boardPoint.x / v.visualBoardWidth * static_cast<float>(board.width)),
            wholeCell(boardPoint.z / v.visualBoardHeight * static_cast<float>(board.height))};
}

glm::vec3 SeaBattleBoardHelper::cellPosition(const host::Entity& boardEntity,
                                             const SeaBattleGameBoardNetworked& board,
                                             const BoardVisualiser& v, const host::Entity& in,
                                             const GridPosition& cell) {
    return in.convertPositionFrom(centreOnPlane(board, v, cell, 0.0f), &boardEntity);
}

glm::vec3 SeaBattleBoardHelper::sunkenCellPosition(const host::Entity& boardEntity,
                                                   const SeaBattleGameBoardNetworked& board,
                                                   const BoardVisualiser& v, const host::Entity& in,
                                                   const GridPosition& cell) {
    // The depth is applied in the board's space before the conversion, so it follows the board's
    // tilt and scale.
    return in.convertPositionFrom(centreOnPlane(board, v, cell, sunkenHeight), &boardEntity);
}

glm::quat SeaBattleBoardHelper::orientationRotation(SeaBattleOrientation orientation, host::Entity& parent,
                                                    const host::Entity& relativeTo) {
    // Half the turn about y, since a quaternion holds the cosine and sine of the half angle: -pi/4
    // here turns the ship by -90 degrees.
    float a = 0.0f;
    switch (orientation) {
    case SeaBattleOrientation::southNorth:
        a = 0.0f;
        break;
    case SeaBattleOrientation::westEast:
        a = -3.14159265f / 4.0f;
        break;
    case SeaBattleOrientation::northSouth:
        a = -3.14159265f / 2.0f;
        break;
    case SeaBattleOrientation::eastWest:
        a = -3.0f * 3.14159265f / 4.0f;
        break;
    }
    // A temporary child lets the scene work out the turn through all the parents between. It must
    // be read while still attached, as the result depends on the parent.
    auto turned = host::Entity::make("SeaBattle Orientation");
    parent.addChild(turned);
    turned->setOrientation(glm::quat(std::cos(a), 0.0f, std::sin(a), 0.0f));
    const glm::quat result = turned->orientation(&relativeTo);
    parent.removeChild(*turned);
    return result;
}

} // namespace seabattle
